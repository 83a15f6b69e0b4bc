-- A decoder bench using the VHDL-2008 matching operators: ?= and ?/= with don't-care bits in the
-- pattern, ?< ?> on unsigned, the condition operator ?? on std_ulogic in if and while conditions, and
-- implicit ?? in assert, with metavalues showing how the results propagate.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture bench of tb is
  signal opcode : std_logic_vector(7 downto 0) := x"00";
  signal valid, ready : std_logic := '0';
  signal hit : std_ulogic;
begin
  hit <= opcode ?= "1010----";

  process
    type vec_list is array (natural range <>) of std_logic_vector(7 downto 0);
    constant codes : vec_list := (x"A3", x"AF", x"B0", "1010X000", "1010000H", "LH1L0000", "-0000000");
    variable count : natural := 0;
  begin
    for i in codes'range loop
      opcode <= codes(i);
      wait for 1 ns;
      report to_string(opcode) & " ?= 1010---- " & std_ulogic'image(hit) & " ?/= " &
        std_ulogic'image(opcode ?/= "1010----") & " = " & boolean'image(opcode = "1010----");
      if hit then
        count := count + 1;
      end if;
    end loop;
    report integer'image(count) & " hits";
    report "'1' ?= 'H' " & std_ulogic'image('1' ?= 'H') & ", '0' ?= 'X' " & std_ulogic'image('0' ?= 'X') &
      ", '-' ?= 'U' " & std_ulogic'image('-' ?= 'U') & ", 'Z' ?/= '0' " & std_ulogic'image('Z' ?/= '0');
    report "unsigned 5 ?< 7 " & std_ulogic'image(unsigned'("101") ?< unsigned'("111")) & ", 9 ?>= 9 " &
      std_ulogic'image(to_unsigned(9, 4) ?>= to_unsigned(9, 4)) & ", ?> with X " &
      std_ulogic'image(unsigned'("1X1") ?> unsigned'("001"));
    valid <= 'H';
    wait for 1 ns;
    while valid and not ready loop
      ready <= '1' after 2 ns;
      wait on ready;
    end loop;
    report "handshake at " & time'image(now) & " ?? 'H' " & boolean'image(?? valid) & " ?? 'X' " &
      boolean'image(?? std_ulogic'('X'));
    assert valid and ready report "not both" severity error;
    assert opcode ?= "-0000000" report "last opcode does not match" severity warning;
    assert std_logic_vector'("1010----") ?= x"A5" report "don't care not matched" severity error;
    wait;
  end process;
end architecture;
