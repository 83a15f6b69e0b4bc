-- Signal parameters the way BFMs get them: slices and elements of a bus signal passed to procedures of
-- mode out and in, a record-typed signal parameter, aliases of signal slices used as targets and in
-- waits, a concurrent procedure call (a monitor) with its sensitivity taken from its signal parameters,
-- a postponed process and a postponed concurrent assertion that see only the settled values.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture bench of tb is
  type ctrl_t is record
    valid : std_logic;
    code : unsigned(2 downto 0);
  end record;
  signal data_bus : std_logic_vector(15 downto 0) := (others => '0');
  signal ctrl : ctrl_t := ('0', "000");
  signal parity_bad : boolean := false;
  alias hi_byte : std_logic_vector(7 downto 0) is data_bus(15 downto 8);
  alias lo_nibble is data_bus(3 downto 0);

  procedure put_nibble(signal target : out std_logic_vector(3 downto 0); value : natural; signal c : out ctrl_t) is
  begin
    target <= std_logic_vector(to_unsigned(value, 4));
    c <= ('1', to_unsigned(value mod 8, 3));
  end procedure;

  procedure wait_code(signal c : in ctrl_t; code : natural; timeout : time; ok : out boolean) is
  begin
    if c.code /= code then
      wait until c.code = code for timeout;
    end if;
    ok := c.code = code;
  end procedure;

  procedure parity_monitor(signal bits : in std_logic_vector; signal c : in ctrl_t; signal flag : out boolean) is
  begin
    flag <= c.valid = '1' and (xor bits) /= '0';
    if c.valid = '1' and (xor bits) /= '0' then
      report "odd parity on " & to_string(bits) & " with code " & to_string(c.code) severity error;
    end if;
  end procedure;
begin
  -- Sensitive to data_bus(7 downto 4) and ctrl through the signal parameters.
  parity_monitor(data_bus(7 downto 4), ctrl, parity_bad);

  postponed process (data_bus)
    variable runs : natural := 0;
  begin
    runs := runs + 1;
    report "postponed run " & integer'image(runs) & " sees " & to_hstring(data_bus);
  end process;

  postponed assert hi_byte /= x"FF" report "high byte all ones at " & time'image(now) severity warning;

  driver : process
    variable ok : boolean;
  begin
    wait for 1 ns;
    -- Three assignments in successive deltas: the postponed process runs once, after the last.
    put_nibble(data_bus(7 downto 4), 3, ctrl);
    wait for 0 ns;
    put_nibble(lo_nibble, 9, ctrl);
    wait for 0 ns;
    hi_byte <= x"FF";
    wait for 1 ns;
    report "bus " & to_hstring(data_bus) & " ctrl " & std_logic'image(ctrl.valid) & " " & to_string(ctrl.code) &
      " parity bad " & boolean'image(parity_bad);
    put_nibble(data_bus(11 downto 8), 6, ctrl);
    wait for 1 ns;
    wait_code(ctrl, 6, 10 ns, ok);
    report "code 6 seen " & boolean'image(ok) & " at " & time'image(now);
    wait_code(ctrl, 2, 10 ns, ok);
    report "code 2 seen " & boolean'image(ok) & " at " & time'image(now);
    put_nibble(data_bus(7 downto 4), 7, ctrl);
    wait for 1 ns;
    report "bus " & to_hstring(data_bus) & " parity bad " & boolean'image(parity_bad);
    wait;
  end process;
end architecture;
