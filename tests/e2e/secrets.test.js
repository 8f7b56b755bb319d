// The secrets game (game 7), played from its home tile on a phone-sized headless chromium.
// Stage 1: each player in turn types a secret where only their own field shows, the game takes it
// and empties the field as soon as it is saved, and a hand-over screen names the next player. Stage 2: each player in turn
// reads a secret drawn at random and the group says whether they guessed its owner; after one
// turn each the game ends and can be played again. Every wait is a condition, never a delay.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  byName,
  screenshot,
  tap,
  waitForText,
  waitForTextChange,
  waitForValue,
  waitHidden,
  waitVisible,
  withPhone,
} from './harness.js';
import { readList, assertNoSidewaysOverflow, launchFromHome, expectTexts } from './games.js';

const HANG_GUARD = { timeout: 180_000 };

/** Only this player's secret field shows (none at all for 0). */
async function expectOnlyField(page, player) {
  for (let i = 1; i <= 8; i++) {
    if (i === player) await waitVisible(page, `secret${i}`);
    else await waitHidden(page, `secret${i}`);
  }
}

async function expectFieldType(page, player, type) {
  await page.waitForFunction(
    ({ name, want }) => document.querySelector(`[data-name="${name}"]`)?.getAttribute('type') === want,
    { name: `secret${player}`, want: type },
    { polling: 'raf' },
  );
}

async function expectChecked(page, checked) {
  await page.waitForFunction(
    (want) => document.querySelector('[data-name="toggleAddSecrets"]')?.getAttribute('aria-checked') === want,
    String(checked),
    { polling: 'raf' },
  );
}

/** The stage 2 board: the players in order with these scores; the rows past them hidden. */
async function expectBoard(page, names, scores) {
  for (let i = 1; i <= 8; i++) {
    if (i <= names.length) {
      await waitForText(page, `textPlayers${i}`, names[i - 1]);
      await waitForText(page, `scoresText${i}`, String(scores[i - 1]));
    } else {
      await waitHidden(page, `textPlayers${i}`);
      await waitHidden(page, `scoresText${i}`);
    }
  }
}

// French texts as the build writes them: a narrow no-break space (\u202f) before ! ? ;, a
// no-break space (\u00a0) before :, the typographic apostrophe (\u2019). The secrets are typed
// by the players, and shown as typed.
const CASES = [
  {
    language: 'French',
    english: false,
    suffix: 'FR',
    stage: 'Phase',
    names: ['Alice', 'Bob', 'Chloé'],
    secrets: ["J'ai peur des pigeons", 'Je chante sous la douche', "J'ai triché au Monopoly"],
    addInvented: false,
    inventedList: 'defautsDeBaseFR',
    answers: ['won', 'lost', 'won'],
    handOver: (name) => `Passe le téléphone à ${name}`,
    end: 'Le jeu est terminé\u202f! Bravo au vainqueur.',
    texts: {
      toggleCaption: 'Ajouter des secrets au hasard',
      saveSecretCaption: 'Valider mon secret',
      readyCaption: 'C\u2019est moi\u202f!',
      wonCaption: 'Bien deviné',
      lostCaption: 'Raté',
      restartCaption: 'Rejouer',
    },
  },
  {
    language: 'English',
    english: true,
    suffix: 'EN',
    stage: 'Stage',
    names: ['Ann', 'Ben', 'Cleo', 'Dev', 'Eve'],
    secrets: ['I sleep with a teddy bear', 'I cried at a cartoon', 'I cheated at cards', 'I hate pizza', 'I can juggle'],
    addInvented: true,
    inventedList: 'defautsDeBaseEN',
    answers: ['lost', 'won', 'won', 'lost', 'won'],
    handOver: (name) => `Pass the phone to ${name}`,
    end: 'The game is over ! Congratulations to the winner.',
    texts: {
      toggleCaption: 'Add random secrets',
      saveSecretCaption: 'Save my secret',
      readyCaption: "It's me!",
      wonCaption: 'Guessed right',
      lostCaption: 'Wrong guess',
      restartCaption: 'Play again',
    },
  },
];

for (const c of CASES) {
  const n = c.names.length;
  test(`${c.language}, ${n} players${c.addInvented ? ' and invented secrets' : ''}: secrets typed in private, one turn each to guess, the end, play again`, HANG_GUARD, () =>
    withPhone(`secrets-${c.suffix}`, async ({ page, app, watch }) => {
      const invented = readList(c.inventedList);
      await launchFromHome(page, app.url, { game: 7, english: c.english, names: c.names });

      // Stage 1, player 1's field only; the randomly invented secrets are off until ticked.
      await waitForText(page, 'textPhase', `${c.stage} 1`);
      await waitForText(page, 'textPlayer', c.names[0]);
      await waitForText(page, 'textDescriptionPhase', /\S/);
      await waitVisible(page, 'blockPhase1');
      await waitHidden(page, 'blockPhase2');
      const { readyCaption, wonCaption, lostCaption, restartCaption, ...entryTexts } = c.texts;
      await expectTexts(page, c.suffix, entryTexts);
      await expectChecked(page, false);
      if (c.addInvented) {
        await tap(page, 'toggleAddSecrets');
        await expectChecked(page, true);
      }

      for (let player = 1; player <= n; player++) {
        await waitForText(page, 'textPlayer', c.names[player - 1]);
        await waitForText(page, 'textOwner', (text, name) => text.includes(name), c.names[player - 1]);
        await expectOnlyField(page, player);
        await waitForValue(page, `secret${player}`, '');
        await expectFieldType(page, player, 'text');
        await byName(page, `secret${player}`).fill(c.secrets[player - 1]);
        if (player === 1) await screenshot(page, `secrets-${c.suffix}-typing`);
        await tap(page, 'SaveSecret');
        if (player === n) break;
        await waitForValue(page, `secret${player}`, '');

        // The hand-over: the next player's name, no field at all.
        await waitVisible(page, 'handOver');
        await waitForText(page, 'textHandOver', c.handOver(c.names[player]));
        await expectOnlyField(page, 0);
        await waitHidden(page, 'SaveSecret');
        if (player === 1) {
          await expectTexts(page, c.suffix, { readyCaption });
          await screenshot(page, `secrets-${c.suffix}-hand-over`);
        }
        await tap(page, 'ReadyNextPlayer');
        await waitHidden(page, 'handOver');
      }

      // Stage 2 starts at once with player 1 and a secret that is not their own.
      await waitVisible(page, 'blockPhase2');
      await waitHidden(page, 'blockPhase1');
      await waitForText(page, 'textPhase', `${c.stage} 2`);
      await waitForText(page, 'textPlayer', c.names[0]);
      await expectTexts(page, c.suffix, { wonCaption, lostCaption });
      await waitHidden(page, 'buttonRestart');
      const scores = c.names.map(() => 0);
      await expectBoard(page, c.names, scores);

      // The game keeps a typed secret with its apostrophes as the invented ones write them.
      const kept = c.english ? c.secrets : c.secrets.map((typed) => typed.replaceAll("'", '\u2019'));
      const pool = new Set([...kept, ...(c.addInvented ? invented : [])]);
      const shown = [];
      let secret = '';
      for (let turn = 0; turn < n; turn++) {
        await waitForText(page, 'textPlayer', c.names[turn]);
        secret = await waitForTextChange(page, 'textDefaut', secret);
        assert.notEqual(secret, kept[turn], `${c.names[turn]} drew their own secret`);
        if (turn === 0) await screenshot(page, `secrets-${c.suffix}-stage2`);
        assert.ok(pool.has(secret), `not a secret of this game: ${JSON.stringify(secret)}`);
        assert.ok(!shown.includes(secret), `the secret came back: ${JSON.stringify(secret)}`);
        shown.push(secret);
        // "Won" scores for the player whose turn it was, "lost" for nobody.
        await tap(page, c.answers[turn] === 'won' ? 'buttonGagne' : 'buttonPerdu');
        if (c.answers[turn] === 'won') scores[turn] += 1;
        await waitForText(page, `scoresText${turn + 1}`, String(scores[turn]));
      }

      // One turn each, then the end, naming the best score's players.
      const best = Math.max(...scores);
      const winners = c.names.filter((_, i) => scores[i] === best);
      await waitForText(page, 'textDefaut', (text, want) => text.startsWith(want.end) && want.winners.every((w) => text.includes(w)), { end: c.end, winners });
      await waitHidden(page, 'buttonGagne');
      await waitHidden(page, 'buttonPerdu');
      await waitVisible(page, 'buttonRestart');
      await expectTexts(page, c.suffix, { restartCaption });
      await expectBoard(page, c.names, scores);
      const inventedShown = shown.filter((s) => !kept.includes(s)).length;
      assert.ok(inventedShown <= (c.addInvented ? Math.floor(n / 2) : 0), `${inventedShown} invented secrets among ${JSON.stringify(shown)}`);
      await assertNoSidewaysOverflow(page);
      await screenshot(page, `secrets-${c.suffix}-end`);

      // Play again: stage 1 from the start, empty and readable fields, the box unticked.
      await tap(page, 'buttonRestart');
      await waitForText(page, 'textPhase', `${c.stage} 1`);
      await waitForText(page, 'textPlayer', c.names[0]);
      await waitVisible(page, 'blockPhase1');
      await waitHidden(page, 'blockPhase2');
      await waitHidden(page, 'handOver');
      await expectOnlyField(page, 1);
      await waitForValue(page, 'secret1', '');
      await expectFieldType(page, 1, 'text');
      await expectChecked(page, false);

      await page.keyboard.press('Escape');
      await waitVisible(page, 'ChooseGame7');
      watch.assertClean();
    }),
  );
}
