-- Checks written as concurrent statements around a DUT: concurrent assertions (one postponed), a
-- concurrent procedure call that checks a one-hot select, a count of its verdicts by 'transaction, a block with
-- its own generics and ports that wraps a checker, and a summary that ends the run with finish.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package check_procs is
  procedure check_onehot(signal sel : in std_ulogic_vector; name : string; signal bad : out boolean);
end package;

package body check_procs is
  procedure check_onehot(signal sel : in std_ulogic_vector; name : string; signal bad : out boolean) is
    variable ones : natural := 0;
  begin
    for i in sel'range loop
      if sel(i) = '1' then
        ones := ones + 1;
      end if;
    end loop;
    bad <= ones /= 1 and not is_x(sel);
    if ones /= 1 and not is_x(sel) then
      report name & " is not one-hot: " & to_string(sel) severity warning;
    end if;
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.check_procs.all;

entity tb is
end entity;

architecture bench of tb is
  signal sel : std_ulogic_vector(3 downto 0) := "0001";
  signal a, b : std_ulogic := '0';
  signal y : std_ulogic;
  signal violations : natural := 0;
  signal not_onehot : boolean := false;
  signal glitches : natural := 0;
  signal step : natural := 0;
begin
  -- DUT: a one-hot mux of four constant lanes, one of them a and b combined.
  with sel select
    y <= a and b when "0001",
         a or b when "0010",
         a xor b when "0100",
         '1' when "1000",
         'X' when others;

  check_onehot(sel, "sel", not_onehot);

  -- Every check assigns its flag, so each transaction is one verdict.
  count_violations : process (not_onehot'transaction)
  begin
    if not_onehot then
      violations <= violations + 1;
    end if;
  end process;

  assert not (sel = "0001" and a = '1' and b = '1' and y /= '1')
    report "and lane wrong" severity error;
  -- Seen only after the deltas of a time step settle: a and b change in separate deltas at step 4.
  postponed assert not (a = '1' and b = '0' and sel = "0100" and y /= '1')
    report "xor lane wrong at " & time'image(now) severity error;

  glitch_watch : block
    generic (limit : natural);
    generic map (limit => 2);
    port (watched : in std_ulogic; count : inout natural);
    port map (watched => y, count => glitches);
  begin
    process (watched)
    begin
      if watched'event and watched'last_value = 'X' then
        count <= count + 1;
        assert count < limit report "too many recoveries from X" severity warning;
      end if;
    end process;
  end block;

  stim : process
    type step_t is record
      sel : std_ulogic_vector(3 downto 0);
      a, b : std_ulogic;
    end record;
    type steps_t is array (positive range <>) of step_t;
    constant steps : steps_t := (("0001", '1', '1'), ("0010", '0', '1'), ("0110", '1', '0'),
                                 ("0100", '1', '0'), ("1000", '0', '0'), ("0000", '1', '1'),
                                 ("0001", '1', '1'), ("0011", '0', '0'), ("0010", '0', '0'));
  begin
    for i in steps'range loop
      step <= i;
      sel <= steps(i).sel;
      a <= steps(i).a;
      wait for 0 ns;
      b <= steps(i).b;
      wait for 10 ns;
      report "step " & integer'image(i) & ": sel " & to_string(sel) & " y " & to_string(y);
    end loop;
    report "violations " & integer'image(violations) & ", recoveries from X " & integer'image(glitches);
    std.env.finish(violations);
    wait;
  end process;
end architecture;
