// Runs before the first paint. The page holds the home screen in French, each element carrying
// where it differs in English: data-en its text, data-en-<name> an attribute (data-en-hidden
// hides it), data-en-shown shows it. With English stored, the screen stays out of sight until
// the page is read, then turns English, so the first frame is never in the other language.
try {
  if (localStorage.getItem('tdt:Language') === 'i:1') {
    document.documentElement.classList.add('lang-en');
    document.documentElement.lang = 'en';
    document.addEventListener('readystatechange', function english() {
      document.removeEventListener('readystatechange', english);
      document.querySelectorAll('#app [data-tdt]').forEach(function (element) {
        Array.prototype.slice.call(element.attributes).forEach(function (attribute) {
          var name = attribute.name;
          if (name === 'data-en') element.textContent = attribute.value;
          else if (name === 'data-en-shown') element.hidden = false;
          else if (name.indexOf('data-en-') === 0) element.setAttribute(name.slice(8), attribute.value);
        });
      });
      document.documentElement.classList.remove('lang-en');
    });
  }
} catch (error) {
  // Storage refused: French, as for a first visit.
}
