-- Arcade: the secret mode behind the title ship. One arena, endless waves,
-- a score, and nothing to lose but the ship. Never listed in the menus.

function metameta()
  menu.hidden = 1
  menu.setBattlePlayable('endless', 'mission_arcade.png', 'Arcade. Endless waves; how long can you last?')
end

-- The player against everyone: pirates are faction 3.
function setupfactions()
  game.setEnemies(1, 3, 0)
end

function meta()
  -- The pilot's own hangar; the stock hulls when nobody flies as a pilot.
  game.addPilotDeployableShips()
  if #game.deployList == 0 then
    game.addBaseDeployableShips('', '', 1)
  end
  game.deploy()
  game.play('endless')
end
