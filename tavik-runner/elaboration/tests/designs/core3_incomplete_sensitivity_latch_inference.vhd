-- Legacy combinational processes as they are found in old cores: a mux
-- whose sensitivity list misses the select (the output only follows when a
-- listed input changes), a decoder with an incomplete if that infers a
-- latch (the output holds), a process (all) version of the same mux for
-- comparison, and a latch with an enable written as a level-sensitive
-- process. The bench shows where simulation departs from the intended logic.
library ieee;
use ieee.std_logic_1164.all;

entity legacy_comb is
  port (
    a, b, sel, en : in std_logic;
    y_missing, y_all, y_latch, q_latch : out std_logic);
end entity;

architecture rtl of legacy_comb is
begin
  -- sel is not in the list
  missing : process (a, b)
  begin
    if sel = '1' then
      y_missing <= b;
    else
      y_missing <= a;
    end if;
  end process;

  complete : process (all)
  begin
    if sel = '1' then
      y_all <= b;
    else
      y_all <= a;
    end if;
  end process;

  -- no else: y_latch keeps its value while sel = '0'
  incomplete : process (a, sel)
  begin
    if sel = '1' then
      y_latch <= a;
    end if;
  end process;

  latch : process (en, b)
  begin
    if en = '1' then
      q_latch <= b;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture bench of tb is
  signal a, b, sel, en : std_logic := '0';
  signal ym, ya, yl, ql : std_logic;
  function img(s : std_logic) return character is
  begin
    return std_logic'image(s)(2);
  end function;
begin
  dut : entity work.legacy_comb port map (a, b, sel, en, ym, ya, yl, ql);

  process
    type step_t is record
      a, b, sel, en : std_logic;
    end record;
    type steps_t is array (natural range <>) of step_t;
    constant STEPS : steps_t := (
      ('1', '0', '0', '0'),
      ('1', '0', '1', '0'),    -- select changes alone: the incomplete list misses it
      ('1', '1', '1', '1'),
      ('0', '1', '1', '0'),
      ('0', '0', '0', '0'),    -- sel low: the latch output holds
      ('1', '0', '0', '1'),
      ('1', '1', '0', '0'));
    variable mismatches : natural := 0;
  begin
    for i in STEPS'range loop
      a <= STEPS(i).a;
      b <= STEPS(i).b;
      sel <= STEPS(i).sel;
      en <= STEPS(i).en;
      wait for 1 ns;
      if ym /= ya then mismatches := mismatches + 1; end if;
      report "step " & integer'image(i) & ": a b sel en = " & img(a) & img(b) & img(sel) & img(en)
        & "  missing-list " & img(ym) & ", complete " & img(ya) & ", incomplete-if " & img(yl)
        & ", latch " & img(ql);
    end loop;
    report integer'image(mismatches) & " steps where the incomplete sensitivity list differs";
    wait;
  end process;
end architecture;
