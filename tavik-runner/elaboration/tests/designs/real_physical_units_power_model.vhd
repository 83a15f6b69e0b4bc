-- A power and timing budget model with user-defined physical types: units declared in terms of each
-- other, arithmetic between physical and integer or real values, 'image, 'value, 'pos and 'val on
-- physical types, conversion to time, alias of a subprogram with a signature, a deferred constant,
-- postponed processes, concurrent assertions and attributes of a user-defined kind on entities.
package units_pkg is
  type energy is range 0 to integer'high
    units
      fj;
      pj = 1000 fj;
      nj = 1000 pj;
      uj = 1000 nj;
    end units;
  type frequency is range 0 to integer'high
    units
      hz;
      khz = 1000 hz;
      mhz = 1000 khz;
    end units;
  function period_of(f : frequency) return time;
  function to_pj(e : energy) return real;
  constant budget : energy;
  attribute power_domain : string;
  attribute max_activity : natural;
end package;

package body units_pkg is
  constant budget : energy := 3 nj + 250 pj;

  function period_of(f : frequency) return time is
  begin
    return 1 sec / (f / 1 hz);
  end function;

  function to_pj(e : energy) return real is
  begin
    return real(e / 1 fj) / 1000.0;
  end function;
end package body;

use work.units_pkg.all;

entity block_model is
  generic (name : string; per_toggle : energy; clock : frequency);
  port (toggles : in natural; spent : out energy);
  attribute power_domain of block_model : entity is "always_on";
  attribute max_activity of block_model : entity is 64;
end entity;

architecture behav of block_model is
begin
  spent <= per_toggle * toggles;

  postponed process (toggles)
  begin
    report name & ": " & integer'image(toggles) & " toggles at " & time'image(period_of(clock)) & " period, "
      & energy'image(per_toggle * toggles) & " in domain " & block_model'power_domain;
  end process;

  assert toggles <= block_model'max_activity
    report name & " activity above " & integer'image(block_model'max_activity) severity warning;
end architecture;

use work.units_pkg.all;

entity tb is
end entity;

architecture test of tb is
  signal cpu_toggles, dsp_toggles : natural := 0;
  signal cpu_energy, dsp_energy : energy;
  alias pj_of is to_pj [energy return real];
begin
  cpu : entity work.block_model generic map (name => "cpu", per_toggle => 12 pj, clock => 250 mhz)
    port map (toggles => cpu_toggles, spent => cpu_energy);
  dsp : entity work.block_model generic map (name => "dsp", per_toggle => 45 pj + 500 fj, clock => 100 mhz)
    port map (toggles => dsp_toggles, spent => dsp_energy);

  process
    variable total : energy;
    variable e : energy;
  begin
    cpu_toggles <= 40;
    dsp_toggles <= 30;
    wait for 1 ns;
    total := cpu_energy + dsp_energy;
    report "total " & energy'image(total) & " = " & real'image(pj_of(total)) & " pj, budget " & energy'image(budget)
      & ", within " & boolean'image(total <= budget);
    cpu_toggles <= 70;
    wait for 1 ns;
    total := cpu_energy + dsp_energy;
    report "total " & energy'image(total) & " over by " & energy'image(total - budget) & " ratio "
      & integer'image(total / budget) & " remainder " & energy'image(total mod budget);
    e := energy'value("2 nj");
    report "parsed " & energy'image(e) & " pos " & integer'image(energy'pos(e)) & " val " & energy'image(energy'val(1500))
      & " scaled " & energy'image(e * 3 / 4) & " real scale " & energy'image(e * 0.125);
    report "periods " & time'image(period_of(1 khz)) & " " & time'image(period_of(3 mhz)) & " units "
      & frequency'image(2 mhz + 500 khz) & " " & energy'image(energy'high);
    wait;
  end process;
end architecture;
