// SPDX-License-Identifier: GPL-3.0-or-later
// The page side of the browser backend: one HTML element (or a few) per peer, addressed by the peer's
// number. User input goes back to C++ through _solar_ereignis; panels are painted in the next
// animation frame through _solar_zeichne.

mergeInto(LibraryManager.library, {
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
    ansageUhr: 0,

    // Kinds of element and of input (FORM, PANEL, …, AENDERUNG, KLICK, …): the build writes them here from
    // the enums Art and Eingabe of Seite.h.
    /* @KONSTANTEN@ */

    melde: function(id, art, a, b, c) {
      Module['_solar_ereignis'](id, art, a || 0, b || 0, c || 0);
    },
    farbe: function(rgb) {
      return '#' + ('00000' + (rgb >>> 0).toString(16)).slice(-6);
    },
    // Where the elements of child controls go.
    behaelter: function(id) {
      var e = Seite.elemente[id];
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
    // A caption with & before its access key: the key underlined, && a literal ampersand.
    beschrifte: function(ziel, text) {
      ziel.textContent = '';
      var taste = '';
      for (var i = 0; i < text.length; ++i) {
        var z = text[i];
        if (z === '&' && i + 1 < text.length) {
          ++i;
          if (text[i] !== '&' && !taste) {
            taste = text[i];
            var u = document.createElement('u');
            u.textContent = text[i];
            ziel.appendChild(u);
            continue;
          }
          z = text[i];
        }
        ziel.appendChild(document.createTextNode(z));
      }
      return taste.toLowerCase();
    },
    ordneRadios: function(e) {
      var n = e.knoepfe.length;
      if (!n)
        return;
      var spalten = Math.max(1, e.spalten), zeilen = Math.ceil(n / spalten);
      var oben = e.titelHoehe + 2;
      var breite = (e.breite || 0) - 16, hoehe = (e.hoehe || 0) - oben - 4;
      var sb = Math.floor(breite / spalten), zh = Math.floor(hoehe / zeilen);
      // Each item's click target, the label with its button, is at least 24 pixels high: it grows by the
      // same amount above and below, so its centred content stays where it was.
      var mehr = Math.max(0, Math.ceil((24 - zh) / 2));
      for (var i = 0; i < n; ++i) {
        var k = e.knoepfe[i].label.style;
        k.left = (8 + Math.floor(i / zeilen) * sb) + 'px';
        k.top = (oben + (i % zeilen) * zh - mehr) + 'px';
        k.width = (sb - 2) + 'px';
        k.height = (zh + 2 * mehr) + 'px';
      }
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
    // The window keeps its CSS size, so page zoom enlarges it as any page; where the page is narrower
    // (phones, split screens) it shrinks to the width, on touch screens held sideways to the height too,
    // and in the projector mode it grows to fill the screen. The canvas is drawn without smoothing, so
    // its pixels stay whole where the factor is whole and sharp-edged where it is not.
    skaliere: function() {
      var f = document.getElementById('fenster'), buehne = document.getElementById('buehne');
      if (!f || f.hidden)
        return;
      var b = f.offsetWidth, h = f.offsetHeight;
      if (!b || !h)
        return;
      var mitte = getComputedStyle(document.getElementById('mitte'));
      var rand = parseFloat(mitte.paddingLeft) + parseFloat(mitte.paddingRight);
      var leiste = document.getElementById('leiste');
      var oben = leiste.hidden ? 0 : leiste.offsetHeight + parseFloat(mitte.rowGap || 0);
      var frei = document.documentElement;
      var breite = frei.clientWidth - rand, hoehe = frei.clientHeight - rand - oben;
      var s;
      if (Seite.vollbild) {
        s = Math.min(breite / b, hoehe / h);
      } else {
        s = Math.min(1, breite / b);
        if (breite > hoehe && window.matchMedia('(pointer: coarse)').matches)
          s = Math.min(s, hoehe / h);
      }
      // A thousandth less rather than a fraction of a pixel too wide.
      s = Math.max(0.1, Math.floor(s * 1000) / 1000);
      f.style.transform = s === 1 ? '' : 'scale(' + s + ')';
      buehne.style.width = (b * s) + 'px';
      buehne.style.height = (h * s) + 'px';
    },
    // The projector mode: the browser's full screen where it has one, the window as large as it fits.
    setzeVollbild: function(an) {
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
    // The focus of a control that was just hidden goes on to the next one in the tab order, as the
    // desktop's toolkit moves it, instead of leaving the window.
    fokusWeiter: function(versteckt) {
      var stopps = Array.prototype.filter.call(document.querySelectorAll('#fenster input, #fenster button'), function(x) {
        return x.tabIndex >= 0 && !x.disabled && x.getClientRects().length > 0 && (x.type !== 'radio' || x.checked);
      });
      var naechster = stopps.find(function(x) {
        return versteckt.compareDocumentPosition(x) & Node.DOCUMENT_POSITION_FOLLOWING;
      }) || stopps[0];
      if (naechster)
        naechster.focus();
    },
    istTextfeld: function(el) {
      return el && el.tagName === 'INPUT' && el.type === 'text';
    },
  },

  solar_neu__deps: ['$Seite'],
  solar_neu: function(id, eltern, art) {
    var e = {art: art};
    var d = document;
    function div(klasse) {
      var x = d.createElement('div');
      x.className = klasse;
      return x;
    }
    // A framed group that its caption names for screen readers.
    function gruppe(klasse, rolle) {
      e.haupt = div(klasse);
      e.haupt.setAttribute('role', rolle);
      e.titel = div('titel');
      e.titel.id = 'solar-titel-' + id;
      e.haupt.setAttribute('aria-labelledby', e.titel.id);
      e.haupt.appendChild(e.titel);
    }
    switch (art) {
    case Seite.FORM: {
      Seite.form = id;
      var fenster = d.getElementById('fenster');
      e.haupt = fenster;
      e.behaelter = div('client');
      fenster.querySelector('.rahmen').appendChild(e.behaelter);
      fenster.hidden = true;
      break;
    }
    case Seite.PANEL:
    case Seite.TABS: {
      e.haupt = div(art === Seite.TABS ? 'panel tabs' : 'panel');
      e.leinwand = d.createElement('canvas');
      // Read back by tests and screenshots; it is only ever written whole pixels anyway.
      e.leinwand.getContext('2d', {willReadFrequently: true});
      e.haupt.appendChild(e.leinwand);
      e.behaelter = e.haupt;
      var maus = function(art) {
        return function(ev) {
          var r = e.leinwand.getBoundingClientRect();
          if (!r.width || !r.height)
            return;
          var x = Math.floor((ev.clientX - r.left) * e.leinwand.width / r.width);
          var y = Math.floor((ev.clientY - r.top) * e.leinwand.height / r.height);
          var knopf = ev.button === 2 ? 1 : ev.button === 1 ? 2 : 0;
          var tasten = (ev.shiftKey ? 1 : 0) | (ev.altKey ? 2 : 0) | (ev.ctrlKey ? 4 : 0);
          Seite.melde(id, art, x, y, art === Seite.MAUS_ZUG ? tasten : knopf);
        };
      };
      e.leinwand.addEventListener('pointerdown', maus(Seite.MAUS_AB));
      e.leinwand.addEventListener('pointerup', maus(Seite.MAUS_AUF));
      e.leinwand.addEventListener('pointermove', maus(Seite.MAUS_ZUG));
      e.leinwand.id = 'solar-leinwand-' + id;
      if (art === Seite.TABS) {
        // The shown page is the tab panel, named by its tab; the tabs come first in reading order.
        e.leinwand.setAttribute('role', 'tabpanel');
        e.reiter = div('reiter');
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
        e.waehle = function(i, vomNutzer) {
          var alle = e.reiter.children;
          if (i === e.gewaehlt || i < 0 || i >= alle.length)
            return;
          e.gewaehlt = i;
          for (var k = 0; k < alle.length; ++k) {
            alle[k].setAttribute('aria-selected', k === i ? 'true' : 'false');
            alle[k].tabIndex = k === i ? 0 : -1;
          }
          (e.blatt || e.leinwand).setAttribute('aria-labelledby', alle[i].id);
          if (e.blatt)
            e.blatt.innerHTML = e.seiten[i] || '';
          if (vomNutzer) {
            alle[i].focus();
            Seite.melde(id, Seite.AENDERUNG);
          }
        };
      } else {
        // Only a panel the program names is a picture for screen readers; the others are background.
        e.leinwand.setAttribute('aria-hidden', 'true');
      }
      break;
    }
    case Seite.SCHIEBER: {
      var s = d.createElement('input');
      s.type = 'range';
      s.step = 1;
      e.haupt = s;
      e.gemeldet = null;
      var melde = function(immer) {
        if (immer === true || e.gemeldet !== s.value) {
          e.gemeldet = s.value;
          Seite.melde(id, Seite.AENDERUNG);
        }
      };
      s.addEventListener('input', melde);
      // The same steps as the desktop's slider: arrows by one, page keys by two, Home and End to the ends.
      s.addEventListener('keydown', function(ev) {
        var v = Number(s.value), min = Number(s.min), max = Number(s.max);
        var schritte = {ArrowLeft: -1, ArrowDown: -1, ArrowRight: 1, ArrowUp: 1, PageDown: -2, PageUp: 2};
        if (ev.altKey || ev.ctrlKey || ev.metaKey)
          return;
        if (ev.key in schritte) v += schritte[ev.key];
        else if (ev.key === 'Home') v = min;
        else if (ev.key === 'End') v = max;
        else return;
        ev.preventDefault();
        s.value = Math.max(min, Math.min(max, v));
        // A key reports even at either end, as the desktop's slider does.
        melde(true);
      });
      break;
    }
    case Seite.RADIO: {
      gruppe('gruppe radios', 'radiogroup');
      e.knoepfe = [];
      e.spalten = 1;
      e.titelHoehe = 13;
      break;
    }
    case Seite.EDIT: {
      e.haupt = d.createElement('input');
      e.haupt.type = 'text';
      e.haupt.id = 'solar-feld-' + id;
      e.haupt.spellcheck = false;
      e.haupt.autocomplete = 'off';
      e.beschriftung = d.createElement('label');
      e.beschriftung.className = 'beschriftung';
      e.beschriftung.htmlFor = e.haupt.id;
      Seite.behaelter(eltern).appendChild(e.beschriftung);
      e.haupt.addEventListener('dblclick', function() { Seite.melde(id, Seite.DOPPELKLICK); });
      e.haupt.addEventListener('keydown', function(ev) {
        if (ev.key !== 'Enter' || ev.altKey || ev.ctrlKey || ev.metaKey || ev.isComposing)
          return;
        ev.preventDefault();
        Seite.melde(id, Seite.EINGABETASTE);
      });
      break;
    }
    case Seite.KNOPF: {
      e.haupt = d.createElement('button');
      e.haupt.type = 'button';
      e.glyphe = d.createElement('span');
      e.glyphe.className = 'glyphe';
      e.glyphe.setAttribute('aria-hidden', 'true');
      e.text = d.createElement('span');
      e.haupt.appendChild(e.glyphe);
      e.haupt.appendChild(e.text);
      e.haupt.addEventListener('click', function() { Seite.melde(id, Seite.KLICK); });
      break;
    }
    case Seite.GRUPPE: {
      gruppe('gruppe', 'group');
      break;
    }
    case Seite.TEXT:
      e.haupt = div('text');
      break;
    }
    Seite.elemente[id] = e;
    if (art !== Seite.FORM) {
      if (e.beschriftung)
        e.beschriftung.style.zIndex = ++Seite.schicht;
      e.haupt.style.zIndex = ++Seite.schicht;
      Seite.behaelter(eltern).appendChild(e.haupt);
    }
  },

  solar_weg__deps: ['$Seite'],
  solar_weg: function(id) {
    var e = Seite.elemente[id];
    if (!e)
      return;
    delete Seite.elemente[id];
    delete Seite.zeichnenBald[id];
    if (e.art === Seite.FORM) {
      e.behaelter.remove();
      if (Seite.form === id)
        Seite.form = 0;
      return;
    }
    e.haupt.remove();
    if (e.marken)
      e.marken.remove();
    if (e.beschriftung)
      e.beschriftung.remove();
  },

  solar_name__deps: ['$Seite'],
  solar_name: function(id, name) {
    var e = Seite.elemente[id];
    if (!e || e.art === Seite.FORM)
      return;
    e.haupt.id = UTF8ToString(name);
    if (e.beschriftung)
      e.beschriftung.htmlFor = e.haupt.id;
  },

  solar_grenzen__deps: ['$Seite'],
  solar_grenzen: function(id, x, y, b, h) {
    var e = Seite.elemente[id];
    if (!e || e.art === Seite.FORM)
      return;
    Seite.platziere(e.haupt.style, x, y, b, h);
    if (e.leinwand) {
      e.leinwand.width = Math.max(0, b);
      e.leinwand.height = Math.max(0, h);
      e.leinwand.style.width = b + 'px';
      e.leinwand.style.height = h + 'px';
    }
    e.breite = b;
    e.hoehe = h;
    if (e.art === Seite.RADIO)
      Seite.ordneRadios(e);
  },

  solar_sichtbar__deps: ['$Seite'],
  solar_sichtbar: function(id, ja) {
    var e = Seite.elemente[id];
    if (!e)
      return;
    var fokusWeg = !ja && e.art !== Seite.FORM && e.haupt.contains(document.activeElement);
    e.haupt.hidden = !ja;
    if (fokusWeg)
      Seite.fokusWeiter(e.haupt);
    if (e.beschriftung)
      e.beschriftung.hidden = !ja;
    if (e.art === Seite.FORM && ja) {
      performance.mark('solar-fenster-gezeigt');
      document.getElementById('beendet').hidden = true;
      document.getElementById('laden').hidden = true;
      document.getElementById('leiste').hidden = false;
      Seite.skaliere();
      if (Seite.fokusNachZeigen) {
        var f = Seite.elemente[Seite.fokusNachZeigen];
        Seite.fokusNachZeigen = 0;
        if (f)
          (f.reiter && f.reiter.children[f.gewaehlt] || f.haupt).focus();
      }
    }
  },

  solar_zeigt__deps: ['$Seite'],
  solar_zeigt: function(id) {
    var e = Seite.elemente[id];
    return e && e.haupt.isConnected && e.haupt.getClientRects().length > 0 ? 1 : 0;
  },

  solar_schrift__deps: ['$Seite'],
  solar_schrift: function(id, css, farbe) {
    var e = Seite.elemente[id];
    if (!e)
      return;
    var ziel = e.art === Seite.FORM ? e.behaelter : e.haupt;
    ziel.style.font = UTF8ToString(css);
    ziel.style.color = Seite.farbe(farbe);
    if (e.art === Seite.RADIO) {
      e.titelHoehe = Math.ceil(parseFloat(ziel.style.fontSize) * 1.2) || 13;
      Seite.ordneRadios(e);
    }
  },

  solar_farbe__deps: ['$Seite'],
  solar_farbe: function(id, farbe) {
    var e = Seite.elemente[id];
    if (e)
      (e.art === Seite.FORM ? e.haupt.querySelector('.rahmen') : e.haupt).style.backgroundColor = Seite.farbe(farbe);
  },

  solar_hinweis__deps: ['$Seite'],
  solar_hinweis: function(id, text) {
    var e = Seite.elemente[id];
    if (!e)
      return;
    var t = UTF8ToString(text);
    if (t) {
      e.haupt.title = t;
    } else {
      e.haupt.removeAttribute('title');
    }
  },

  solar_fokus__deps: ['$Seite'],
  solar_fokus: function(id) {
    var e = Seite.elemente[id];
    if (!e)
      return;
    var ziel = e.reiter ? e.reiter.children[e.gewaehlt] : e.art === Seite.RADIO ?
        (e.knoepfe.find(function(k) { return k.input.checked; }) || e.knoepfe[0] || {}).input : e.haupt;
    if (ziel && ziel.getClientRects().length > 0)
      ziel.focus();
    else
      Seite.fokusNachZeigen = id;
  },

  solar_beschriftung__deps: ['$Seite'],
  solar_beschriftung: function(id, text) {
    var e = Seite.elemente[id];
    if (!e)
      return;
    var t = UTF8ToString(text);
    switch (e.art) {
    case Seite.FORM:
      document.title = t;
      e.haupt.querySelector('.titelleiste h1').textContent = t;
      break;
    case Seite.KNOPF: {
      var taste = Seite.beschrifte(e.text, t);
      if (taste)
        e.haupt.accessKey = taste;
      else
        e.haupt.removeAttribute('accesskey');
      break;
    }
    case Seite.RADIO:
    case Seite.GRUPPE:
      e.titel.textContent = t;
      break;
    default:
      e.haupt.textContent = t;
    }
  },

  solar_symbol__deps: ['$Seite'],
  // The window's picture in its title bar, as a canvas: no image to encode on the way to the first diagram.
  // The page carries its own icon.
  solar_symbol: function(pixel, b, h) {
    var platz = document.querySelector('#fenster .titelleiste .symbol');
    platz.textContent = '';
    if (b > 0 && h > 0)
      platz.appendChild(Seite.leinwandAus(pixel, b, h));
  },

  solar_form_groesse__deps: ['$Seite'],
  solar_form_groesse: function(id, b, h, rand) {
    var e = Seite.elemente[id];
    if (!e)
      return;
    var r = e.haupt.querySelector('.rahmen').style;
    r.width = (b + 2 * rand) + 'px';
    r.height = (h + 2 * rand) + 'px';
    Seite.platziere(e.behaelter.style, rand, rand, b, h);
  },

  // The tab order is the order of the document: each control in turn moves to the end of its container
  // (an edit with its label), so the browser's Tab and a screen reader's reading follow the window's order.
  solar_tabfolge__deps: ['$Seite'],
  solar_tabfolge: function(ids, n) {
    for (var i = 0; i < n; ++i) {
      var e = Seite.elemente[HEAP32[(ids >> 2) + i]];
      if (!e || e.art === Seite.FORM)
        continue;
      var behaelter = e.haupt.parentNode;
      if (!behaelter)
        continue;
      if (e.beschriftung && e.beschriftung.parentNode === behaelter)
        behaelter.appendChild(e.beschriftung);
      behaelter.appendChild(e.haupt);
      if (e.marken)
        behaelter.appendChild(e.marken);
    }
  },

  solar_form_schliessen__deps: ['$Seite'],
  solar_form_schliessen: function(id) {
    var e = Seite.elemente[id];
    if (!e)
      return;
    e.haupt.hidden = true;
    var ende = document.getElementById('beendet');
    ende.hidden = false;
    ende.querySelector('button').focus();
    Seite.melde(id, Seite.GESCHLOSSEN);
    // The window's own handler is still running: it goes away afterwards.
    setTimeout(function() { Module['_solar_beende'](); }, 0);
  },

  solar_panel_bald__deps: ['$Seite'],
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

  // The image's pixels as RGBA bytes; only the rectangle (x, y, b, h) is put on the canvas.
  solar_panel_bild__deps: ['$Seite'],
  solar_panel_bild: function(id, pixel, breite, hoehe, x, y, b, h) {
    var e = Seite.elemente[id];
    if (!e || !e.leinwand || e.leinwand.width !== breite || e.leinwand.height !== hoehe)
      return;
    var daten = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pixel, breite * hoehe * 4), breite, hoehe);
    e.leinwand.getContext('2d').putImageData(daten, 0, 0, x, y, b, h);
  },

  // What a screen reader calls an element (wer 0) or says of it at more length (wer 1).
  solar_aria__deps: ['$Seite'],
  solar_aria: function(id, wer, text) {
    var e = Seite.elemente[id];
    if (!e)
      return;
    var t = UTF8ToString(text);
    var ziel = e.leinwand || (e.art === Seite.FORM ? e.behaelter : e.haupt);
    var attribut = wer ? 'aria-description' : 'aria-label';
    if (t)
      ziel.setAttribute(attribut, t);
    else
      ziel.removeAttribute(attribut);
    if (e.art === Seite.PANEL && !wer) {
      if (t) {
        ziel.setAttribute('role', 'img');
        ziel.removeAttribute('aria-hidden');
      } else {
        ziel.removeAttribute('role');
        ziel.setAttribute('aria-hidden', 'true');
      }
    }
  },

  // The page's one polite live region says the text once the user pauses: a quick run of key repeats
  // is read as the point where they stop.
  solar_ansage__deps: ['$Seite'],
  solar_ansage: function(text) {
    var t = UTF8ToString(text);
    clearTimeout(Seite.ansageUhr);
    Seite.ansageUhr = setTimeout(function() {
      var region = document.getElementById('ansage');
      // A new node, so that the same words again are said again.
      var satz = document.createElement('p');
      satz.textContent = t;
      region.replaceChildren(satz);
    }, 400);
  },

  solar_wertetext__deps: ['$Seite'],
  solar_wertetext: function(id, text) {
    var e = Seite.elemente[id];
    if (!e)
      return;
    var t = UTF8ToString(text);
    if (t)
      e.haupt.setAttribute('aria-valuetext', t);
    else
      e.haupt.removeAttribute('aria-valuetext');
  },

  solar_radio_namen__deps: ['$Seite'],
  solar_radio_namen: function(id, texte) {
    var e = Seite.elemente[id];
    if (!e)
      return;
    e.namen = UTF8ToString(texte).split('\n');
    e.knoepfe.forEach(function(k, i) {
      if (e.namen[i])
        k.input.setAttribute('aria-label', e.namen[i]);
    });
  },

  solar_tabs__deps: ['$Seite'],
  solar_tabs: function(id, texte) {
    var e = Seite.elemente[id];
    if (!e || !e.reiter)
      return;
    e.reiter.textContent = '';
    e.gewaehlt = -1;
    UTF8ToString(texte).split('\n').filter(function(t) { return t.length; }).forEach(function(t, i) {
      var r = document.createElement('button');
      r.type = 'button';
      r.id = 'solar-reiter-' + id + '-' + i;
      r.setAttribute('role', 'tab');
      r.setAttribute('aria-controls', (e.blatt || e.leinwand).id);
      r.setAttribute('aria-selected', 'false');
      r.tabIndex = -1;
      r.textContent = t;
      r.addEventListener('click', function() { e.waehle(i, true); });
      e.reiter.appendChild(r);
    });
  },

  solar_tab_waehle__deps: ['$Seite'],
  solar_tab_waehle: function(id, i) {
    var e = Seite.elemente[id];
    if (e && e.reiter)
      e.waehle(i, false);
  },

  solar_tab_lies__deps: ['$Seite'],
  solar_tab_lies: function(id) {
    var e = Seite.elemente[id];
    return e && e.reiter ? e.gewaehlt : -1;
  },

  // The pages of a tab control as HTML over its canvas, one per tab: selectable, zoomed with the page and
  // read by screen readers. The shown page is then the tab panel, and the canvas only its background.
  solar_tab_seiten__deps: ['$Seite'],
  solar_tab_seiten: function(id, x, y, b, h, texte) {
    var e = Seite.elemente[id];
    if (!e || !e.reiter)
      return;
    if (!e.blatt) {
      e.blatt = document.createElement('div');
      e.blatt.id = 'solar-blatt-' + id;
      e.blatt.className = 'blatt';
      e.blatt.setAttribute('role', 'tabpanel');
      e.blatt.style.cssText = 'position: absolute; overflow: hidden; z-index: 1; font-weight: normal';
      e.haupt.appendChild(e.blatt);
      e.leinwand.removeAttribute('role');
      e.leinwand.removeAttribute('aria-labelledby');
      e.leinwand.setAttribute('aria-hidden', 'true');
      for (var k = 0; k < e.reiter.children.length; ++k)
        e.reiter.children[k].setAttribute('aria-controls', e.blatt.id);
    }
    e.blatt.style.left = x + 'px';
    e.blatt.style.top = y + 'px';
    e.blatt.style.width = b + 'px';
    e.blatt.style.height = h + 'px';
    e.seiten = UTF8ToString(texte).split('\x1e');
    var i = e.gewaehlt;
    if (i >= 0) {
      e.blatt.setAttribute('aria-labelledby', e.reiter.children[i].id);
      e.blatt.innerHTML = e.seiten[i] || '';
    }
  },

  solar_schieber__deps: ['$Seite'],
  solar_schieber: function(id, min, max) {
    var e = Seite.elemente[id];
    if (!e)
      return;
    e.haupt.min = min;
    e.haupt.max = max;
    e.gemeldet = e.haupt.value;
    // A tick mark for every position, as on the desktop.
    var liste = e.marken || document.createElement('datalist');
    liste.id = 'solar-marken-' + id;
    liste.textContent = '';
    for (var v = min; v <= max && max - min <= 1000; ++v) {
      var o = document.createElement('option');
      o.value = v;
      liste.appendChild(o);
    }
    if (!e.marken) {
      e.marken = liste;
      e.haupt.after(liste);
      e.haupt.setAttribute('list', liste.id);
    }
  },

  solar_schieber_setze__deps: ['$Seite'],
  solar_schieber_setze: function(id, wert) {
    var e = Seite.elemente[id];
    if (!e)
      return;
    e.haupt.value = wert;
    e.gemeldet = e.haupt.value;
  },

  solar_schieber_lies__deps: ['$Seite'],
  solar_schieber_lies: function(id) {
    var e = Seite.elemente[id];
    return e ? Number(e.haupt.value) : 0;
  },

  solar_radios__deps: ['$Seite'],
  solar_radios: function(id, texte, spalten) {
    var e = Seite.elemente[id];
    if (!e)
      return;
    e.knoepfe.forEach(function(k) { k.label.remove(); });
    e.knoepfe = [];
    e.spalten = spalten;
    UTF8ToString(texte).split('\n').filter(function(t) { return t.length; }).forEach(function(t, i) {
      var label = document.createElement('label');
      label.className = 'radio';
      var input = document.createElement('input');
      input.type = 'radio';
      input.name = 'solar-radio-' + id;
      input.value = String(i);
      if (e.namen && e.namen[i])
        input.setAttribute('aria-label', e.namen[i]);
      input.addEventListener('change', function() {
        if (input.checked)
          Seite.melde(id, Seite.KLICK);
      });
      label.appendChild(input);
      label.appendChild(document.createTextNode(t));
      e.haupt.appendChild(label);
      e.knoepfe.push({label: label, input: input});
    });
    Seite.ordneRadios(e);
  },

  solar_radio_waehle__deps: ['$Seite'],
  solar_radio_waehle: function(id, i) {
    var e = Seite.elemente[id];
    if (!e)
      return;
    e.knoepfe.forEach(function(k, n) { k.input.checked = n === i; });
  },

  solar_radio_lies__deps: ['$Seite'],
  solar_radio_lies: function(id) {
    var e = Seite.elemente[id];
    if (!e)
      return -1;
    for (var i = 0; i < e.knoepfe.length; ++i)
      if (e.knoepfe[i].input.checked)
        return i;
    return -1;
  },

  solar_edit_setze__deps: ['$Seite'],
  solar_edit_setze: function(id, text) {
    var e = Seite.elemente[id];
    if (e)
      e.haupt.value = UTF8ToString(text);
  },

  // The text as a string of the C++ heap, which the caller frees.
  solar_edit_lies__deps: ['$Seite'],
  solar_edit_lies: function(id) {
    var e = Seite.elemente[id];
    var t = e ? e.haupt.value : '';
    var n = lengthBytesUTF8(t) + 1;
    var p = Module['_malloc'](n);
    stringToUTF8(t, p, n);
    return p;
  },

  solar_edit_nurlesen__deps: ['$Seite'],
  solar_edit_nurlesen: function(id, ja) {
    var e = Seite.elemente[id];
    if (e)
      e.haupt.readOnly = !!ja;
  },

  solar_label_text__deps: ['$Seite'],
  solar_label_text: function(id, text) {
    var e = Seite.elemente[id];
    if (e)
      e.beschriftung.textContent = UTF8ToString(text);
  },

  solar_label_schrift__deps: ['$Seite'],
  solar_label_schrift: function(id, css, farbe) {
    var e = Seite.elemente[id];
    if (!e)
      return;
    e.beschriftung.style.font = UTF8ToString(css);
    e.beschriftung.style.color = Seite.farbe(farbe);
  },

  solar_label_grenzen__deps: ['$Seite'],
  solar_label_grenzen: function(id, x, y, b, h) {
    var e = Seite.elemente[id];
    if (!e)
      return;
    Seite.platziere(e.beschriftung.style, x, y, b, h);
  },

  // The width a text needs in the font of an element (or of its label).
  solar_breite__deps: ['$Seite'],
  solar_breite: function(id, beschriftung) {
    var e = Seite.elemente[id];
    if (!e)
      return 0;
    var ziel = beschriftung ? e.beschriftung : e.haupt;
    return Math.ceil(Seite.messen(ziel.style.font || '13px sans-serif', ziel.textContent).breite);
  },

  solar_glyphe__deps: ['$Seite'],
  solar_glyphe: function(id, pixel, b, h) {
    var e = Seite.elemente[id];
    if (!e)
      return;
    e.glyphe.textContent = '';
    if (b <= 0 || h <= 0)
      return;
    var c = Seite.leinwandAus(pixel, b, h);
    c.style.width = '16px';
    c.style.height = '16px';
    e.glyphe.appendChild(c);
  },

  // Width, ascent and descent of a text in a CSS font.
  solar_text_mass__deps: ['$Seite'],
  solar_text_mass: function(css, text, aus) {
    var m = Seite.messen(UTF8ToString(css), UTF8ToString(text));
    HEAP32[aus >> 2] = Math.ceil(m.ober);
    HEAP32[(aus >> 2) + 1] = Math.ceil(m.unter);
    return Math.round(m.breite);
  },

  // How much of each pixel of a b×h box the glyphs cover (0 to 255), the text starting at (links, grundlinie).
  solar_text_maske__deps: ['$Seite'],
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


  solar_fehler__deps: ['$Seite'],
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
    var t = (navigator.languages && navigator.languages[0]) || navigator.language || '';
    var n = lengthBytesUTF8(t) + 1;
    var p = Module['_malloc'](n);
    stringToUTF8(t, p, n);
    return p;
  },

  solar_seite_bereit__deps: ['$Seite'],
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
});
