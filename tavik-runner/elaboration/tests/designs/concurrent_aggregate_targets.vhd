-- Concurrent signal assignments to aggregate targets drive each element of the aggregate.
library ieee;
use ieee.std_logic_1164.all;
entity tb is end;
architecture sim of tb is
  type flags_t is record
    valid, ready : std_logic;
  end record;
  signal x, y, p, q : std_logic := '0';
  signal en : std_logic := '0';
  signal pair : std_logic_vector(1 downto 0) := "00";
  signal sel : natural range 0 to 2 := 0;
  signal f : flags_t := ('0', '0');
begin
  (x, y) <= pair;
  (p, q) <= pair when en = '1' else std_logic_vector'("01");
  with sel select (f.valid, f.ready) <= std_logic_vector'("11") when 1, std_logic_vector'("10") when 2,
    std_logic_vector'("00") when others;
  process
  begin
    for i in 0 to 2 loop
      pair <= "10";
      en <= '1' when i = 1 else '0';
      sel <= i;
      wait for 1 ns;
      report "x=" & std_logic'image(x) & " y=" & std_logic'image(y) & " p=" & std_logic'image(p)
        & " q=" & std_logic'image(q) & " valid=" & std_logic'image(f.valid) & " ready=" & std_logic'image(f.ready);
      pair <= "01";
      wait for 1 ns;
      report "x=" & std_logic'image(x) & " y=" & std_logic'image(y);
    end loop;
    wait;
  end process;
end;
