-- Literals, aggregates, qualified expressions and allocators typed by their context.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package literal_forms is
  type rec is record
    a : integer;
    b : std_logic_vector(3 downto 0);
  end record;
  type mem is array (0 to 3) of std_logic_vector(7 downto 0);
  type grid is array (0 to 1, 0 to 2) of integer;
  type node;
  type node_ptr is access node;
  type node is record
    value : integer;
    next_node : node_ptr;
  end record;
  type frequency is range 0 to integer'high
    units
      Hz;
      kHz = 1000 Hz;
    end units;
  constant s1 : std_logic_vector(7 downto 0) := x"A5";
  constant s2 : std_logic_vector := "01XZ-HLUW";
  constant s3 : string := "text with ""quotes""";
  constant u1 : unsigned(7 downto 0) := to_unsigned(5, 8) + "00000001";
  constant r1 : rec := (a => 1, b => "0000");
  constant r2 : rec := (2, others => "1111");
  constant r3 : rec := (a => 3, b => (others => 'Z'));
  constant m1 : mem := (0 => x"00", 1 => "11110000", others => (others => '0'));
  constant m2 : mem := (x"01", x"02", x"03", x"04");
  constant g1 : grid := ((1, 2, 3), (4, 5, 6));
  constant q1 : std_logic_vector(3 downto 0) := std_logic_vector'("1010");
  constant t1 : time := 10 ns + 2 us;
  constant f1 : frequency := 3 kHz;
  constant v1 : bit_vector(0 to 7) := (0 to 3 => '1', 4 to 7 => '0');
  constant v2 : bit_vector(0 to 3) := (0 to 1 => "01", 2 to 3 => "10");
  constant c1 : string(1 to 3) := ('a', 'b', 'c');
  constant h1 : string := to_hstring(bit_vector'("11111"));
  function count(v : std_logic_vector) return natural;
end package;

package body literal_forms is
  function count(v : std_logic_vector) return natural is
    variable n : natural := 0;
    variable p : node_ptr := null;
    variable l : std_logic_vector(v'range) := (others => '0');
  begin
    p := new node'(value => 1, next_node => null);
    p := new node;
    for i in v'range loop
      if v(i) = '1' then
        n := n + 1;
      end if;
    end loop;
    return n;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.literal_forms.all;

entity literal_user is
  port (clk : in std_logic; q : out std_logic_vector(7 downto 0));
end entity;

architecture rtl of literal_user is
  signal r : rec := (a => 0, b => (others => '0'));
  signal d : std_logic_vector(7 downto 0) := (others => '0');
begin
  process (clk)
  begin
    if rising_edge(clk) then
      d <= (7 => '1', others => '0');
      r <= (a => r.a + 1, b => "0101");
      q <= d;
    end if;
  end process;
end architecture;
