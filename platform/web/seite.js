// SPDX-License-Identifier: GPL-3.0-or-later
// The page side of the browser backend: one HTML element (or a few) per peer, addressed by the peer's
// number. User input goes back to C++ through _solar_ereignis; panels are painted in the next
// animation frame through _solar_zeichne.

var LibrarySeite = {
  $Seite: {
    elemente: {},
    // One measuring context per font: setting a canvas's font is slow, and the window switches between a
    // few fonts again and again.
    messer: {},
    zeichnenBald: {},
    fokusNachZeigen: 0,
    // Later elements lie above earlier ones whatever their place in the document, which follows the tab order.
    schicht: 0,
    form: 0,
    vollbild: false,
    echtesVollbild: false,
    bildBereit: false,
    ansageUhr: 0,

    // Kinds of element and of input (FORM, PANEL, …, AENDERUNG, KLICK, …): the build writes them here from
    // the enums Art and Eingabe of Seite.h.
    /* @KONSTANTEN@ */

    element: function(id) {
      return Seite.elemente[id];
    },
    // The method of element id with the arguments; sonst where the element has gone (the C++ side may
    // still speak of it) or its kind has no such method.
    an: function(id, methode, argumente, sonst) {
      var e = Seite.element(id);
      return e && e[methode] ? e[methode].apply(e, argumente || []) : sonst;
    },
    melde: function(id, art, a, b, c) {
      Module['_solar_ereignis'](id, art, a || 0, b || 0, c || 0);
    },
    farbe: function(rgb) {
      return '#' + ('00000' + (rgb >>> 0).toString(16)).slice(-6);
    },
    // The program's text colour also goes into data-farbe, where the page's style finds it: the olive
    // captions take a darker olive where the user asks for more contrast.
    schrift: function(ziel, css, farbe) {
      var f = Seite.farbe(farbe);
      ziel.style.font = css;
      ziel.style.color = f;
      ziel.dataset.farbe = f.slice(1);
    },
    // Set, or taken away where the text is empty.
    attribut: function(ziel, name, wert) {
      if (wert)
        ziel.setAttribute(name, wert);
      else
        ziel.removeAttribute(name);
    },
    div: function(klasse) {
      var x = document.createElement('div');
      x.className = klasse;
      return x;
    },
    // A string of the C++ heap, which the caller frees.
    aufHalde: function(t) {
      var n = lengthBytesUTF8(t) + 1;
      var p = Module['_malloc'](n);
      stringToUTF8(t, p, n);
      return p;
    },
    // Where the elements of child controls go.
    behaelter: function(id) {
      var e = Seite.element(id);
      return e ? (e.behaelter || e.haupt) : document.body;
    },
    // Text metrics by font and text: setting a canvas font is slow, and the window asks for the same
    // few texts again and again.
    masse: {},
    // The glyphs' coverage of the labels, which are painted again and again with the same texts.
    masken: {},
    messen: function(css, text) {
      var schluessel = css + '\n' + text;
      var m = Seite.masse[schluessel];
      if (m)
        return m;
      var g = Seite.messer[css];
      if (!g) {
        g = Seite.messer[css] = document.createElement('canvas').getContext('2d');
        g.font = css;
      }
      var r = g.measureText(text);
      m = {
        breite: r.width,
        ober: r.fontBoundingBoxAscent === undefined ? r.actualBoundingBoxAscent : r.fontBoundingBoxAscent,
        unter: r.fontBoundingBoxDescent === undefined ? r.actualBoundingBoxDescent : r.fontBoundingBoxDescent,
      };
      Seite.masse[schluessel] = m;
      return m;
    },
    // A caption with & before its access key: the key underlined, && a literal ampersand. The text
    // before and after the key stays one node each.
    beschrifte: function(ziel, text) {
      ziel.textContent = '';
      var taste = '', lauf = '';
      for (var i = 0; i < text.length; ++i) {
        var z = text[i];
        if (z === '&' && i + 1 < text.length) {
          ++i;
          if (text[i] !== '&' && !taste) {
            taste = text[i];
            if (lauf)
              ziel.appendChild(document.createTextNode(lauf));
            lauf = '';
            var u = document.createElement('u');
            u.textContent = text[i];
            ziel.appendChild(u);
            continue;
          }
          z = text[i];
        }
        lauf += z;
      }
      if (lauf)
        ziel.appendChild(document.createTextNode(lauf));
      return taste.toLowerCase();
    },
    platziere: function(stil, x, y, b, h) {
      stil.left = x + 'px';
      stil.top = y + 'px';
      stil.width = b + 'px';
      stil.height = h + 'px';
    },
    // A canvas holding b×h RGBA pixels of the C++ heap.
    leinwandAus: function(pixel, b, h) {
      var c = document.createElement('canvas');
      c.width = b;
      c.height = h;
      var daten = new Uint8ClampedArray(HEAPU8.buffer, pixel, b * h * 4).slice();
      c.getContext('2d').putImageData(new ImageData(daten, b, h), 0, 0);
      return c;
    },
    // The window keeps its CSS size, so page zoom enlarges it as any page, and in the projector mode it
    // grows to fill the screen. Where the page is narrower than the window (phones held upright, narrow
    // browser windows), the page's narrow layout takes its place: one column as wide as the page. Then
    // every panel is drawn at the density it is shown with.
    skaliere: function() {
      var f = document.getElementById('fenster'), buehne = document.getElementById('buehne');
      if (!f || f.hidden)
        return;
      // The window's own size, in either layout: its frame as the layout makes it, and the title bar.
      var rahmen = f.querySelector('.rahmen');
      var b = parseFloat(rahmen.style.width), h = parseFloat(rahmen.style.height);
      if (!b || !h)
        return;
      h += f.querySelector('.titelleiste').offsetHeight;
      var frei = document.documentElement;
      // Judged by the layout's width, which a phone's zoom leaves alone; 16 is the page's margin round the
      // window. The narrow layout is the taller, so a scroll bar it brings cannot switch it back.
      var schmal = frei.clientWidth - 16 < b;
      frei.classList.toggle('schmal', schmal);
      // The print style scales the window to the paper by its size on screen.
      if (!window.matchMedia('print').matches) {
        f.style.setProperty('--fenster-breite', b + 'px');
        f.style.setProperty('--fenster-hoehe', h + 'px');
      }
      if (schmal) {
        f.style.transform = '';
        buehne.style.width = '';
        buehne.style.height = '';
        Seite.dichten();
        return;
      }
      var mitte = getComputedStyle(document.getElementById('mitte'));
      var rand = parseFloat(mitte.paddingLeft) + parseFloat(mitte.paddingRight);
      var leiste = document.getElementById('leiste');
      var oben = leiste.hidden ? 0 : leiste.offsetHeight + parseFloat(mitte.rowGap || 0);
      var breite = frei.clientWidth - rand, hoehe = frei.clientHeight - rand - oben;
      // Held sideways a touch screen scrolls up and down rather than shrink the window's texts.
      var s = Seite.vollbild ? Math.min(breite / b, hoehe / h) : Math.min(1, breite / b);
      // A thousandth less rather than a fraction of a pixel too wide.
      s = Math.max(0.1, Math.floor(s * 1000) / 1000);
      f.style.transform = s === 1 ? '' : 'scale(' + s + ')';
      buehne.style.width = (b * s) + 'px';
      buehne.style.height = (h * s) + 'px';
      Seite.dichten();
    },
    // Every panel drawn as densely as the screen shows it.
    dichten: function() {
      Object.keys(Seite.elemente).forEach(function(id) {
        Seite.an(Number(id), 'dichte');
      });
    },
    // The projector mode: the browser's full screen where it has one, the window as large as it fits.
    setzeVollbild: function(an) {
      if (an !== Seite.vollbild)
        Seite.sage(an ? 'Vollbild ein' : 'Vollbild aus');
      Seite.vollbild = an;
      document.getElementById('vollbild').setAttribute('aria-pressed', an ? 'true' : 'false');
      var seite = document.documentElement;
      if (an && !document.fullscreenElement && seite.requestFullscreen) {
        seite.requestFullscreen().then(function() { Seite.echtesVollbild = true; }, function() {});
      } else if (!an && document.fullscreenElement) {
        document.exitFullscreen().catch(function() {});
      }
      if (!an)
        Seite.echtesVollbild = false;
      Seite.skaliere();
    },
    // The diagram (the window's one named picture) as a PNG, its pixels as they are: the canvas is drawn at
    // the screen's density already. The link then downloads it. Its last picture stays until the next.
    speichereBild: function(link) {
      var quelle = document.querySelector('#fenster canvas[role="img"]');
      if (!quelle || !quelle.width || !quelle.height)
        return;
      quelle.toBlob(function(png) {
        if (!png)
          return;
        if (link.href.startsWith('blob:'))
          URL.revokeObjectURL(link.href);
        link.href = URL.createObjectURL(png);
        Seite.bildBereit = true;
        link.click();
      }, 'image/png');
    },
    // The focus of a control that was just hidden goes on to the next one in the tab order, as the
    // desktop's toolkit moves it, instead of leaving the window: once the program's handler has
    // returned, and only where that has not put the focus elsewhere, so that a screen reader does not
    // announce a control the focus merely passed through.
    fokusWeiter: function(versteckt) {
      queueMicrotask(function() {
        var a = document.activeElement;
        if (versteckt.hidden && (!a || a === document.body || versteckt.contains(a)))
          Seite.fokusNach(versteckt);
      });
    },
    fokusNach: function(versteckt) {
      var stopps = Array.prototype.filter.call(document.querySelectorAll('#fenster input, #fenster button'), function(x) {
        return x.tabIndex >= 0 && !x.disabled && x.getClientRects().length > 0 && (x.type !== 'radio' || x.checked);
      });
      var naechster = stopps.find(function(x) {
        return versteckt.compareDocumentPosition(x) & Node.DOCUMENT_POSITION_FOLLOWING;
      }) || stopps[0];
      if (naechster)
        naechster.focus();
    },
    // The page's one polite live region says the text once the user pauses: a quick run of key repeats
    // is read as the point where they stop. An empty text takes back nothing that is still to be said.
    sage: function(t) {
      if (!t)
        return;
      clearTimeout(Seite.ansageUhr);
      Seite.ansageUhr = setTimeout(function() {
        var region = document.getElementById('ansage');
        // A new node, so that the same words again are said again.
        var satz = document.createElement('p');
        satz.textContent = t;
        region.replaceChildren(satz);
      }, Seite.ANSAGE_PAUSE);
    },
    istTextfeld: function(el) {
      return el && el.tagName === 'INPUT' && el.type === 'text';
    },

    // The kinds of element, each the prototype of its elements: how they are built, report input and take
    // what the C++ side sets. A kind builds on basis unless it names another as its grundlage.
    arten: {
      basis: {
        // The element's nodes in document order; they are stacked, reordered and removed together.
        knoten: function() {
          return [this.haupt];
        },
        einhaengen: function(eltern) {
          var behaelter = Seite.behaelter(eltern);
          this.knoten().forEach(function(k) {
            k.style.zIndex = ++Seite.schicht;
            behaelter.appendChild(k);
          });
        },
        entferne: function() {
          this.knoten().forEach(function(k) { k.remove(); });
        },
        ansEnde: function() {
          var behaelter = this.haupt.parentNode;
          if (!behaelter)
            return;
          this.knoten().forEach(function(k) {
            if (k.parentNode === behaelter)
              behaelter.appendChild(k);
          });
        },
        benenne: function(name) {
          this.haupt.id = name;
        },
        setzeGrenzen: function(x, y, b, h) {
          Seite.platziere(this.haupt.style, x, y, b, h);
        },
        setzeSichtbar: function(ja) {
          var fokusWeg = !ja && this.haupt.contains(document.activeElement);
          this.haupt.hidden = !ja;
          if (fokusWeg)
            Seite.fokusWeiter(this.haupt);
        },
        zeigt: function() {
          return this.haupt.isConnected && this.haupt.getClientRects().length > 0;
        },
        setzeSchrift: function(css, farbe) {
          Seite.schrift(this.haupt, css, farbe);
        },
        setzeFarbe: function(farbe) {
          this.haupt.style.backgroundColor = Seite.farbe(farbe);
        },
        setzeHinweis: function(t) {
          Seite.attribut(this.haupt, 'title', t);
        },
        fokusziel: function() {
          return this.haupt;
        },
        setzeBeschriftung: function(t) {
          this.haupt.textContent = t;
        },
        // What a screen reader calls the element (wer 0) or says of it at more length (wer 1).
        ariaZiel: function() {
          return this.haupt;
        },
        setzeAria: function(wer, t) {
          Seite.attribut(this.ariaZiel(), wer ? 'aria-description' : 'aria-label', t);
        },
      },

      // The page's own window: it stays when the program ends, only its client area goes.
      form: {
        baue: function() {
          Seite.form = this.id;
          this.haupt = document.getElementById('fenster');
          this.behaelter = Seite.div('client');
          this.rahmen().appendChild(this.behaelter);
          this.haupt.hidden = true;
        },
        rahmen: function() {
          return this.haupt.querySelector('.rahmen');
        },
        einhaengen: function() {},
        entferne: function() {
          this.behaelter.remove();
          if (Seite.form === this.id)
            Seite.form = 0;
        },
        ansEnde: function() {},
        benenne: function() {},
        setzeGrenzen: function() {},
        setzeSichtbar: function(ja) {
          this.haupt.hidden = !ja;
          if (!ja)
            return;
          performance.mark('solar-fenster-gezeigt');
          document.getElementById('beendet').hidden = true;
          document.getElementById('laden').hidden = true;
          document.getElementById('leiste').hidden = false;
          Seite.skaliere();
          var f = Seite.element(Seite.fokusNachZeigen);
          Seite.fokusNachZeigen = 0;
          // The first focus scrolls nothing: the page opens at its top, title and levels in view,
          // whatever the zoom.
          if (f)
            (f.fokusziel() || f.haupt).focus({ preventScroll: true });
        },
        setzeSchrift: function(css, farbe) {
          Seite.schrift(this.behaelter, css, farbe);
        },
        setzeFarbe: function(farbe) {
          this.rahmen().style.backgroundColor = Seite.farbe(farbe);
        },
        setzeBeschriftung: function(t) {
          document.title = t;
          this.haupt.querySelector('.titelleiste h1').textContent = t;
        },
        ariaZiel: function() {
          return this.behaelter;
        },
        setzeGroesse: function(b, h, rand) {
          var r = this.rahmen().style;
          r.width = (b + 2 * rand) + 'px';
          r.height = (h + 2 * rand) + 'px';
          Seite.platziere(this.behaelter.style, rand, rand, b, h);
        },
        schliesse: function() {
          this.haupt.hidden = true;
          var ende = document.getElementById('beendet');
          ende.hidden = false;
          ende.querySelector('button').focus();
          Seite.melde(this.id, Seite.GESCHLOSSEN);
          // The window's own handler is still running: it goes away afterwards.
          setTimeout(function() { Module['_solar_beende'](); }, 0);
        },
      },

      // What panels and tab controls share: a canvas that C++ paints and that reports the mouse.
      flaeche: {
        baue: function() {
          var e = this;
          e.haupt = Seite.div(e.klasse);
          e.leinwand = document.createElement('canvas');
          // Read back by tests and screenshots; it is only ever written whole pixels anyway.
          e.leinwand.getContext('2d', {willReadFrequently: true});
          e.haupt.appendChild(e.leinwand);
          e.behaelter = e.haupt;
          var maus = function(art) {
            return function(ev) {
              var r = e.leinwand.getBoundingClientRect();
              if (!r.width || !r.height || !e.breite)
                return;
              // In the panel's own pixels, however densely it is drawn. One factor both ways: the narrow
              // layout shows the panel's picture cut off below, not squeezed.
              var je = e.breite / r.width;
              var x = Math.floor((ev.clientX - r.left) * je);
              var y = Math.floor((ev.clientY - r.top) * je);
              var knopf = ev.button === 2 ? Seite.MB_RIGHT : ev.button === 1 ? Seite.MB_MIDDLE : Seite.MB_LEFT;
              var tasten = (ev.shiftKey ? Seite.SS_SHIFT : 0) | (ev.altKey ? Seite.SS_ALT : 0) |
                           (ev.ctrlKey ? Seite.SS_CTRL : 0);
              Seite.melde(e.id, art, x, y, art === Seite.MAUS_ZUG ? tasten : knopf);
            };
          };
          e.leinwand.addEventListener('pointerdown', maus(Seite.MAUS_AB));
          e.leinwand.addEventListener('pointerup', maus(Seite.MAUS_AUF));
          e.leinwand.addEventListener('pointermove', maus(Seite.MAUS_ZUG));
          e.leinwand.id = 'solar-leinwand-' + e.id;
        },
        // The canvas holds n x n pixels for each pixel of the panel, n as dichte found it.
        setzeGrenzen: function(x, y, b, h) {
          Seite.arten.basis.setzeGrenzen.call(this, x, y, b, h);
          this.breite = Math.max(0, b);
          this.hoehe = Math.max(0, h);
          var n = this.n || 1;
          this.leinwand.width = n * this.breite;
          this.leinwand.height = n * this.hoehe;
          this.leinwand.style.width = b + 'px';
          this.leinwand.style.height = h + 'px';
        },
        setzeSichtbar: function(ja) {
          Seite.arten.basis.setzeSichtbar.call(this, ja);
          if (ja)
            this.dichte();
        },
        // As many canvas pixels as the screen has device pixels where the panel is shown (the screen's
        // density, page zoom, the projector mode's and the narrow layout's scale), rounded up; the program
        // then draws the panel that much larger, sharp, instead of the browser enlarging its pixels. Where
        // the browser still has to shrink it by a fraction, it smooths, so that no line loses a pixel here
        // and keeps it there; whole pixels stay unsmoothed.
        dichte: function() {
          var r = this.leinwand.getBoundingClientRect();
          if (!r.width || !this.breite)
            return;
          var je = (window.devicePixelRatio || 1) * r.width / this.breite;
          var n = Math.min(8, Math.max(1, Math.ceil(je - 1e-3)));
          this.leinwand.style.imageRendering = Math.abs(n - je) < 1e-3 ? '' : 'auto';
          if (n === (this.n || 1))
            return;
          this.n = n;
          this.leinwand.width = n * this.breite;
          this.leinwand.height = n * this.hoehe;
          Module['_solar_massstab'](this.id, n);
        },
        ariaZiel: function() {
          return this.leinwand;
        },
        // The image's pixels as RGBA bytes; only the rectangle (x, y, b, h) is put on the canvas.
        setzeBild: function(pixel, breite, hoehe, x, y, b, h) {
          if (this.leinwand.width !== breite || this.leinwand.height !== hoehe)
            return;
          var daten = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pixel, breite * hoehe * 4), breite, hoehe);
          this.leinwand.getContext('2d').putImageData(daten, 0, 0, x, y, b, h);
        },
      },

      panel: {
        grundlage: 'flaeche',
        klasse: 'panel',
        baue: function() {
          Seite.arten.flaeche.baue.call(this);
          // Only a panel the program names is a picture for screen readers; the others are background.
          this.leinwand.setAttribute('aria-hidden', 'true');
        },
        setzeAria: function(wer, t) {
          Seite.arten.basis.setzeAria.call(this, wer, t);
          if (wer)
            return;
          if (t) {
            this.leinwand.setAttribute('role', 'img');
            this.leinwand.removeAttribute('aria-hidden');
          } else {
            this.leinwand.removeAttribute('role');
            this.leinwand.setAttribute('aria-hidden', 'true');
          }
        },
      },

      tabs: {
        grundlage: 'flaeche',
        klasse: 'panel tabs',
        baue: function() {
          var e = this;
          Seite.arten.flaeche.baue.call(e);
          // The shown page is the tab panel, named by its tab; the tabs come first in reading order.
          e.leinwand.setAttribute('role', 'tabpanel');
          e.reiter = Seite.div('reiter');
          e.reiter.setAttribute('role', 'tablist');
          e.haupt.insertBefore(e.reiter, e.leinwand);
          e.reiter.addEventListener('keydown', function(ev) {
            var n = e.reiter.children.length, i = e.gewaehlt;
            if (ev.key === 'ArrowRight' || ev.key === 'ArrowDown') i = Math.min(n - 1, i + 1);
            else if (ev.key === 'ArrowLeft' || ev.key === 'ArrowUp') i = Math.max(0, i - 1);
            else if (ev.key === 'Home') i = 0;
            else if (ev.key === 'End') i = n - 1;
            else return;
            ev.preventDefault();
            e.waehle(i, true);
          });
          e.gewaehlt = -1;
        },
        fokusziel: function() {
          return this.reiter.children[this.gewaehlt];
        },
        // The pages' HTML (setzeSeiten), where there is any, is the tab panel; else the canvas is.
        tafel: function() {
          return this.blatt || this.leinwand;
        },
        waehle: function(i, vomNutzer) {
          var alle = this.reiter.children;
          if (i === this.gewaehlt || i < 0 || i >= alle.length)
            return;
          this.gewaehlt = i;
          for (var k = 0; k < alle.length; ++k) {
            alle[k].setAttribute('aria-selected', k === i ? 'true' : 'false');
            alle[k].tabIndex = k === i ? 0 : -1;
          }
          this.tafel().setAttribute('aria-labelledby', alle[i].id);
          if (this.blatt) {
            this.blatt.innerHTML = this.seiten[i] || '';
            this.blattStopp();
          }
          if (vomNutzer) {
            alle[i].focus();
            Seite.melde(this.id, Seite.AENDERUNG);
          }
        },
        liesReiter: function() {
          return this.gewaehlt;
        },
        setzeReiter: function(texte) {
          var e = this;
          e.reiter.textContent = '';
          e.gewaehlt = -1;
          texte.forEach(function(t, i) {
            var r = document.createElement('button');
            r.type = 'button';
            r.id = 'solar-reiter-' + e.id + '-' + i;
            r.setAttribute('role', 'tab');
            r.setAttribute('aria-controls', e.tafel().id);
            r.setAttribute('aria-selected', 'false');
            r.tabIndex = -1;
            r.textContent = t;
            r.addEventListener('click', function() { e.waehle(i, true); });
            e.reiter.appendChild(r);
          });
        },
        // The pages as HTML over the canvas, one per tab: selectable, zoomed with the page and read by
        // screen readers. The shown page is then the tab panel, and the canvas only its background.
        setzeSeiten: function(x, y, b, h, seiten) {
          if (!this.blatt) {
            this.blatt = document.createElement('div');
            this.blatt.id = 'solar-blatt-' + this.id;
            this.blatt.className = 'blatt';
            this.blatt.setAttribute('role', 'tabpanel');
            this.blatt.style.cssText = 'position: absolute; overflow: auto; z-index: 1; font-weight: normal';
            this.haupt.appendChild(this.blatt);
            new ResizeObserver(this.blattStopp.bind(this)).observe(this.blatt);
            this.leinwand.removeAttribute('role');
            this.leinwand.removeAttribute('aria-labelledby');
            this.leinwand.setAttribute('aria-hidden', 'true');
            for (var k = 0; k < this.reiter.children.length; ++k)
              this.reiter.children[k].setAttribute('aria-controls', this.blatt.id);
          }
          Seite.platziere(this.blatt.style, x, y, b, h);
          this.seiten = seiten;
          var i = this.gewaehlt;
          if (i >= 0) {
            this.blatt.setAttribute('aria-labelledby', this.reiter.children[i].id);
            this.blatt.innerHTML = this.seiten[i] || '';
            this.blattStopp();
          }
        },
        // A page whose text scrolls is a stop of the Tab order, so that the keys scroll it; one that
        // fits is not.
        blattStopp: function() {
          var b = this.blatt;
          if (b.scrollHeight > b.clientHeight + 1 && getComputedStyle(b).overflowY !== 'hidden')
            b.tabIndex = 0;
          else
            b.removeAttribute('tabindex');
        },
      },

      schieber: {
        baue: function() {
          var e = this;
          var s = e.haupt = document.createElement('input');
          s.type = 'range';
          s.step = 1;
          e.gemeldet = null;
          var melde = function(immer) {
            if (immer === true || e.gemeldet !== s.value) {
              e.gemeldet = s.value;
              Seite.melde(e.id, Seite.AENDERUNG);
            }
          };
          s.addEventListener('input', melde);
          e.seite = 1;
          // Arrows by one, page keys by the program's page size, Home and End to the ends.
          s.addEventListener('keydown', function(ev) {
            var v = Number(s.value), min = Number(s.min), max = Number(s.max);
            var schritte = {ArrowLeft: -1, ArrowDown: -1, ArrowRight: 1, ArrowUp: 1, PageDown: -e.seite, PageUp: e.seite};
            if (ev.altKey || ev.ctrlKey || ev.metaKey)
              return;
            if (ev.key in schritte) v += schritte[ev.key];
            else if (ev.key === 'Home') v = min;
            else if (ev.key === 'End') v = max;
            else return;
            ev.preventDefault();
            s.value = Math.max(min, Math.min(max, v));
            // A key reports even at either end: the program hears every step the user takes.
            melde(true);
          });
        },
        knoten: function() {
          return this.marken ? [this.haupt, this.marken] : [this.haupt];
        },
        setzeSeite: function(schritt) {
          this.seite = schritt;
        },
        setzeBereich: function(min, max) {
          this.haupt.min = min;
          this.haupt.max = max;
          this.gemeldet = this.haupt.value;
          // A tick mark for every position, as on the desktop.
          var liste = this.marken || document.createElement('datalist');
          liste.id = 'solar-marken-' + this.id;
          liste.textContent = '';
          for (var v = min; v <= max && max - min <= 1000; ++v) {
            var o = document.createElement('option');
            o.value = v;
            liste.appendChild(o);
          }
          if (!this.marken) {
            this.marken = liste;
            this.haupt.after(liste);
            this.haupt.setAttribute('list', liste.id);
          }
        },
        setzeWert: function(wert) {
          this.haupt.value = wert;
          this.gemeldet = this.haupt.value;
        },
        liesWert: function() {
          return Number(this.haupt.value);
        },
        setzeWertetext: function(t) {
          Seite.attribut(this.haupt, 'aria-valuetext', t);
        },
      },

      // A framed group that its caption names for screen readers.
      gruppe: {
        klasse: 'gruppe',
        rolle: 'group',
        baue: function() {
          this.haupt = Seite.div(this.klasse);
          this.haupt.setAttribute('role', this.rolle);
          this.titel = Seite.div('titel');
          this.titel.id = 'solar-titel-' + this.id;
          this.haupt.setAttribute('aria-labelledby', this.titel.id);
          this.haupt.appendChild(this.titel);
        },
        setzeBeschriftung: function(t) {
          this.titel.textContent = t;
        },
      },

      radio: {
        grundlage: 'gruppe',
        klasse: 'gruppe radios',
        rolle: 'radiogroup',
        baue: function() {
          Seite.arten.gruppe.baue.call(this);
          this.knoepfe = [];
          this.plaetze = [];
        },
        fokusziel: function() {
          return (this.knoepfe.find(function(k) { return k.input.checked; }) || this.knoepfe[0] || {}).input;
        },
        // The items where the program places them; each one's click target, the label with its button, is
        // at least 24 pixels high: it grows by the same amount above and below, so its centred content
        // stays where it was.
        ordne: function() {
          var n = Math.min(this.knoepfe.length, this.plaetze.length);
          for (var i = 0; i < n; ++i) {
            var p = this.plaetze[i], k = this.knoepfe[i].label.style;
            var mehr = Math.max(0, Math.ceil((24 - p.h) / 2));
            k.left = p.x + 'px';
            k.top = (p.y - mehr) + 'px';
            k.width = p.b + 'px';
            k.height = (p.h + 2 * mehr) + 'px';
          }
        },
        setzePlaetze: function(plaetze) {
          this.plaetze = plaetze;
          this.ordne();
        },
        setzeKnoepfe: function(texte) {
          var e = this;
          e.knoepfe.forEach(function(k) { k.label.remove(); });
          e.knoepfe = [];
          texte.forEach(function(t, i) {
            var label = document.createElement('label');
            label.className = 'radio';
            var input = document.createElement('input');
            input.type = 'radio';
            input.name = 'solar-radio-' + e.id;
            input.value = String(i);
            if (e.namen && e.namen[i])
              input.setAttribute('aria-label', e.namen[i]);
            input.addEventListener('change', function() {
              if (input.checked)
                Seite.melde(e.id, Seite.KLICK);
            });
            // The visible text is in the input's name already: one item per button for screen readers,
            // not the button and beside it its text again.
            var text = document.createElement('span');
            text.setAttribute('aria-hidden', 'true');
            text.textContent = t;
            label.appendChild(input);
            label.appendChild(text);
            e.haupt.appendChild(label);
            e.knoepfe.push({label: label, input: input});
          });
          e.ordne();
        },
        // What screen readers call the items, where the visible text alone says too little.
        setzeNamen: function(namen) {
          this.namen = namen;
          this.knoepfe.forEach(function(k, i) {
            if (namen[i])
              k.input.setAttribute('aria-label', namen[i]);
          });
        },
        waehleKnopf: function(i) {
          this.knoepfe.forEach(function(k, n) { k.input.checked = n === i; });
        },
        liesWahl: function() {
          for (var i = 0; i < this.knoepfe.length; ++i)
            if (this.knoepfe[i].input.checked)
              return i;
          return -1;
        },
      },

      // A labeled edit: its label is a node of its own beside the input.
      edit: {
        baue: function() {
          var e = this;
          e.haupt = document.createElement('input');
          e.haupt.type = 'text';
          e.haupt.id = 'solar-feld-' + e.id;
          e.haupt.spellcheck = false;
          e.haupt.autocomplete = 'off';
          e.beschriftung = document.createElement('label');
          e.beschriftung.className = 'beschriftung';
          e.beschriftung.htmlFor = e.haupt.id;
          e.haupt.addEventListener('dblclick', function() { Seite.melde(e.id, Seite.DOPPELKLICK); });
          e.haupt.addEventListener('keydown', function(ev) {
            if (ev.key !== 'Enter' || ev.altKey || ev.ctrlKey || ev.metaKey || ev.isComposing)
              return;
            ev.preventDefault();
            Seite.melde(e.id, Seite.EINGABETASTE);
          });
        },
        knoten: function() {
          return [this.beschriftung, this.haupt];
        },
        benenne: function(name) {
          Seite.arten.basis.benenne.call(this, name);
          this.beschriftung.htmlFor = name;
        },
        setzeSichtbar: function(ja) {
          Seite.arten.basis.setzeSichtbar.call(this, ja);
          this.beschriftung.hidden = !ja;
        },
        setzeText: function(t) {
          this.haupt.value = t;
        },
        liesText: function() {
          return this.haupt.value;
        },
        setzeNurLesen: function(ja) {
          this.haupt.readOnly = !!ja;
        },
        setzeLabel: function(t) {
          this.beschriftung.textContent = t;
        },
        setzeLabelSchrift: function(css, farbe) {
          Seite.schrift(this.beschriftung, css, farbe);
        },
        setzeLabelGrenzen: function(x, y, b, h) {
          Seite.platziere(this.beschriftung.style, x, y, b, h);
        },
      },

      knopf: {
        baue: function() {
          var e = this;
          e.haupt = document.createElement('button');
          e.haupt.type = 'button';
          e.glyphe = document.createElement('span');
          e.glyphe.className = 'glyphe';
          e.glyphe.setAttribute('aria-hidden', 'true');
          // The caption with its underlined key is only shown; screen readers get it as the name, one word.
          e.text = document.createElement('span');
          e.text.setAttribute('aria-hidden', 'true');
          e.name = '';
          e.haupt.appendChild(e.glyphe);
          e.haupt.appendChild(e.text);
          e.haupt.addEventListener('click', function() { Seite.melde(e.id, Seite.KLICK); });
        },
        setzeBeschriftung: function(t) {
          var taste = Seite.beschrifte(this.text, t);
          if (taste)
            this.haupt.accessKey = taste;
          else
            this.haupt.removeAttribute('accesskey');
          this.benenneKnopf();
        },
        // The program's name for the button where it gives one, else its caption.
        setzeAria: function(wer, t) {
          if (wer)
            Seite.arten.basis.setzeAria.call(this, wer, t);
          else {
            this.name = t;
            this.benenneKnopf();
          }
        },
        benenneKnopf: function() {
          Seite.attribut(this.haupt, 'aria-label', this.name || this.text.textContent);
        },
        // A button that switches something on and off.
        setzeGedrueckt: function(ja) {
          this.haupt.setAttribute('aria-pressed', ja ? 'true' : 'false');
        },
        // The picture beside the caption: b×h RGBA pixels of the C++ heap, shown at 16×16.
        setzeGlyphe: function(pixel, b, h) {
          this.glyphe.textContent = '';
          if (b <= 0 || h <= 0)
            return;
          var c = Seite.leinwandAus(pixel, b, h);
          c.style.width = '16px';
          c.style.height = '16px';
          this.glyphe.appendChild(c);
        },
      },

      text: {
        baue: function() {
          this.haupt = Seite.div('text');
        },
      },
    },
    // The kinds by the numbers of Art; the first call also links each kind to its grundlage.
    nachNummer: null,
    art: function(nummer) {
      var a = Seite.arten;
      if (!Seite.nachNummer) {
        Object.keys(a).forEach(function(name) {
          if (name !== 'basis')
            Object.setPrototypeOf(a[name], a[a[name].grundlage || 'basis']);
        });
        var n = Seite.nachNummer = {};
        n[Seite.FORM] = a.form;
        n[Seite.PANEL] = a.panel;
        n[Seite.TABS] = a.tabs;
        n[Seite.SCHIEBER] = a.schieber;
        n[Seite.RADIO] = a.radio;
        n[Seite.EDIT] = a.edit;
        n[Seite.KNOPF] = a.knopf;
        n[Seite.GRUPPE] = a.gruppe;
        n[Seite.TEXT] = a.text;
      }
      return Seite.nachNummer[nummer];
    },
  },

  // The functions C++ calls (Seite.h). Those for one element hand over to its kind; a string of the C++
  // heap is read here, so the kinds deal in the page's own values.
  solar_neu: function(id, eltern, art) {
    var e = Object.create(Seite.art(art));
    e.id = id;
    e.baue();
    Seite.elemente[id] = e;
    e.einhaengen(eltern);
  },

  solar_weg: function(id) {
    var e = Seite.element(id);
    if (!e)
      return;
    delete Seite.elemente[id];
    delete Seite.zeichnenBald[id];
    e.entferne();
  },

  solar_name: function(id, name) {
    Seite.an(id, 'benenne', [UTF8ToString(name)]);
  },

  solar_grenzen: function(id, x, y, b, h) {
    Seite.an(id, 'setzeGrenzen', [x, y, b, h]);
  },

  solar_sichtbar: function(id, ja) {
    Seite.an(id, 'setzeSichtbar', [ja]);
  },

  solar_zeigt: function(id) {
    return Seite.an(id, 'zeigt') ? 1 : 0;
  },

  solar_schrift: function(id, css, farbe) {
    Seite.an(id, 'setzeSchrift', [UTF8ToString(css), farbe]);
  },

  solar_farbe: function(id, farbe) {
    Seite.an(id, 'setzeFarbe', [farbe]);
  },

  solar_hinweis: function(id, text) {
    Seite.an(id, 'setzeHinweis', [UTF8ToString(text)]);
  },

  // A control of a window not yet shown takes the focus when the window comes.
  solar_fokus: function(id) {
    var e = Seite.element(id);
    if (!e)
      return;
    var ziel = e.fokusziel();
    if (ziel && ziel.getClientRects().length > 0)
      ziel.focus();
    else
      Seite.fokusNachZeigen = id;
  },

  solar_beschriftung: function(id, text) {
    Seite.an(id, 'setzeBeschriftung', [UTF8ToString(text)]);
  },

  solar_aria: function(id, wer, text) {
    Seite.an(id, 'setzeAria', [wer, UTF8ToString(text)]);
  },

  // The width a text needs in the font of an element (or of its label).
  solar_breite: function(id, beschriftung) {
    var e = Seite.element(id);
    if (!e)
      return 0;
    var ziel = beschriftung ? e.beschriftung : e.haupt;
    return Math.ceil(Seite.messen(ziel.style.font || '13px sans-serif', ziel.textContent).breite);
  },

  // The tab order is the order of the document: each control in turn moves to the end of its container
  // (an edit with its label), so the browser's Tab and a screen reader's reading follow the window's order.
  solar_tabfolge: function(ids, n) {
    for (var i = 0; i < n; ++i)
      Seite.an(HEAP32[(ids >> 2) + i], 'ansEnde');
  },

  solar_form_groesse: function(id, b, h, rand) {
    Seite.an(id, 'setzeGroesse', [b, h, rand]);
  },

  solar_form_schliessen: function(id) {
    Seite.an(id, 'schliesse');
  },

  solar_panel_bald: function(id) {
    if (Seite.zeichnenBald[id])
      return;
    Seite.zeichnenBald[id] = true;
    requestAnimationFrame(function() {
      if (!Seite.zeichnenBald[id])
        return;
      delete Seite.zeichnenBald[id];
      Module['_solar_zeichne'](id);
    });
  },

  solar_panel_bild: function(id, pixel, breite, hoehe, x, y, b, h) {
    Seite.an(id, 'setzeBild', [pixel, breite, hoehe, x, y, b, h]);
  },

  solar_tabs: function(id, texte) {
    Seite.an(id, 'setzeReiter', [UTF8ToString(texte).split('\n').filter(function(t) { return t.length; })]);
  },

  solar_tab_waehle: function(id, i) {
    Seite.an(id, 'waehle', [i, false]);
  },

  solar_tab_lies: function(id) {
    return Seite.an(id, 'liesReiter', [], -1);
  },

  solar_tab_seiten: function(id, x, y, b, h, texte) {
    Seite.an(id, 'setzeSeiten', [x, y, b, h, UTF8ToString(texte).split('\x1e')]);
  },

  solar_schieber: function(id, min, max) {
    Seite.an(id, 'setzeBereich', [min, max]);
  },

  solar_schieber_seite: function(id, schritt) {
    Seite.an(id, 'setzeSeite', [schritt]);
  },

  solar_schieber_setze: function(id, wert) {
    Seite.an(id, 'setzeWert', [wert]);
  },

  solar_schieber_lies: function(id) {
    return Seite.an(id, 'liesWert', [], 0);
  },

  solar_wertetext: function(id, text) {
    Seite.an(id, 'setzeWertetext', [UTF8ToString(text)]);
  },

  solar_radios: function(id, texte) {
    Seite.an(id, 'setzeKnoepfe', [UTF8ToString(texte).split('\n').filter(function(t) { return t.length; })]);
  },

  solar_radio_plaetze: function(id, xybh, n) {
    var plaetze = [];
    for (var i = 0; i < n; ++i) {
      var a = (xybh >> 2) + 4 * i;
      plaetze.push({x: HEAP32[a], y: HEAP32[a + 1], b: HEAP32[a + 2], h: HEAP32[a + 3]});
    }
    Seite.an(id, 'setzePlaetze', [plaetze]);
  },

  solar_radio_namen: function(id, texte) {
    Seite.an(id, 'setzeNamen', [UTF8ToString(texte).split('\n')]);
  },

  solar_radio_waehle: function(id, i) {
    Seite.an(id, 'waehleKnopf', [i]);
  },

  solar_radio_lies: function(id) {
    return Seite.an(id, 'liesWahl', [], -1);
  },

  solar_edit_setze: function(id, text) {
    Seite.an(id, 'setzeText', [UTF8ToString(text)]);
  },

  // The text as a string of the C++ heap, which the caller frees.
  solar_edit_lies: function(id) {
    return Seite.aufHalde(Seite.an(id, 'liesText', [], ''));
  },

  solar_edit_nurlesen: function(id, ja) {
    Seite.an(id, 'setzeNurLesen', [ja]);
  },

  solar_label_text: function(id, text) {
    Seite.an(id, 'setzeLabel', [UTF8ToString(text)]);
  },

  solar_label_schrift: function(id, css, farbe) {
    Seite.an(id, 'setzeLabelSchrift', [UTF8ToString(css), farbe]);
  },

  solar_label_grenzen: function(id, x, y, b, h) {
    Seite.an(id, 'setzeLabelGrenzen', [x, y, b, h]);
  },

  solar_gedrueckt: function(id, ja) {
    Seite.an(id, 'setzeGedrueckt', [ja]);
  },

  solar_glyphe: function(id, pixel, b, h) {
    Seite.an(id, 'setzeGlyphe', [pixel, b, h]);
  },

  // The window's picture in its title bar, as a canvas: no image to encode on the way to the first diagram.
  // The page carries its own icon.
  solar_symbol: function(pixel, b, h) {
    var platz = document.querySelector('#fenster .titelleiste .symbol');
    platz.textContent = '';
    if (b > 0 && h > 0)
      platz.appendChild(Seite.leinwandAus(pixel, b, h));
  },

  solar_ansage: function(text) {
    Seite.sage(UTF8ToString(text));
  },

  // Width, ascent and descent of a text in a CSS font.
  solar_text_mass: function(css, text, aus) {
    var m = Seite.messen(UTF8ToString(css), UTF8ToString(text));
    HEAP32[aus >> 2] = Math.ceil(m.ober);
    HEAP32[(aus >> 2) + 1] = Math.ceil(m.unter);
    return Math.round(m.breite);
  },

  // How much of each pixel of a b×h box the glyphs cover (0 to 255), the text starting at (links, grundlinie).
  solar_text_maske: function(css, text, aus, b, h, links, grundlinie) {
    var f = UTF8ToString(css), t = UTF8ToString(text);
    var schluessel = [f, t, b, h, links, grundlinie].join('\n');
    var maske = Seite.masken[schluessel];
    if (!maske) {
      if (!Seite.maler)
        Seite.maler = document.createElement('canvas');
      var c = Seite.maler;
      // Setting the size clears the canvas and its state.
      c.width = b;
      c.height = h;
      var g = c.getContext('2d', {willReadFrequently: true});
      g.font = f;
      g.fillStyle = '#000';
      g.textBaseline = 'alphabetic';
      g.fillText(t, links, grundlinie);
      var d = g.getImageData(0, 0, b, h).data;
      maske = new Uint8Array(b * h);
      for (var i = 0; i < b * h; ++i)
        maske[i] = d[4 * i + 3];
      Seite.masken[schluessel] = maske;
    }
    HEAPU8.set(maske, aus);
  },

  solar_fehler: function(titel, text) {
    var box = document.getElementById('fehler');
    box.querySelector('h2').textContent = UTF8ToString(titel);
    box.querySelector('p').textContent = UTF8ToString(text);
    if (box.open)
      box.close();
    box.showModal();
    box.querySelector('button').focus();
  },

  solar_sprache: function() {
    return Seite.aufHalde((navigator.languages && navigator.languages[0]) || navigator.language || '');
  },

  solar_seite_bereit: function() {
    performance.mark('solar-programmstart');
    window.addEventListener('resize', Seite.skaliere);
    document.addEventListener('fullscreenchange', function() {
      if (document.fullscreenElement)
        Seite.echtesVollbild = true;
      else if (Seite.echtesVollbild)
        Seite.setzeVollbild(false);
      Seite.skaliere();
    });
    document.getElementById('vollbild').addEventListener('click', function() { Seite.setzeVollbild(!Seite.vollbild); });
    var speichern = document.getElementById('bildspeichern');
    speichern.addEventListener('click', function(ev) {
      // The second click is the script's own, on the picture just made: the browser downloads it.
      if (Seite.bildBereit) {
        Seite.bildBereit = false;
        return;
      }
      ev.preventDefault();
      Seite.speichereBild(speichern);
    });
    document.addEventListener('keydown', function(ev) {
      if (ev.altKey || ev.ctrlKey || ev.metaKey || document.getElementById('fehler').open ||
          document.getElementById('fenster').hidden)
        return;
      if (ev.key === 'Escape') {
        // Esc leaves the projector mode first (where the browser's full screen has not taken it already).
        if (Seite.vollbild)
          Seite.setzeVollbild(false);
        else if (Seite.form)
          Seite.melde(Seite.form, Seite.ESCAPE);
      } else if ((ev.key === 'f' || ev.key === 'F') && !Seite.istTextfeld(ev.target)) {
        ev.preventDefault();
        Seite.setzeVollbild(!Seite.vollbild);
      }
    });
    // Alt and a button's underlined letter press it in every browser; the letter is taken from the key's
    // place, which stays the same where Alt makes another character (as on a Mac).
    document.addEventListener('keydown', function(ev) {
      if (!ev.altKey || ev.ctrlKey || ev.metaKey || !/^Key[A-Z]$/.test(ev.code) || document.getElementById('fehler').open)
        return;
      var taste = ev.code.slice(3).toLowerCase();
      var knopf = Array.prototype.find.call(document.querySelectorAll('#fenster button[accesskey]'), function(b) {
        return b.accessKey === taste && b.getClientRects().length > 0 && !b.disabled;
      });
      if (!knopf)
        return;
      ev.preventDefault();
      knopf.click();
    });
    var box = document.getElementById('fehler');
    box.querySelector('button').addEventListener('click', function() { box.close(); });
    document.querySelector('#beendet button').addEventListener('click', function() {
      Module['_solar_neustart']();
    });
  },
};

// Each function gets Seite as its dependency, so none lists it itself.
autoAddDeps(LibrarySeite, '$Seite');
mergeInto(LibraryManager.library, LibrarySeite);
