-- User-defined attributes read in expressions: of signals, constants, an architecture, an entity and a
-- component label, with values that depend on generics and that are composite.
library ieee;
use ieee.std_logic_1164.all;

package attrs is
  attribute depth : natural;
  attribute label_text : string;
  attribute reset_value : std_logic_vector;
  type pin_t is record
    num : natural;
    bank : character;
  end record;
  attribute pin : pin_t;
end package;

library ieee;
use ieee.std_logic_1164.all;
use work.attrs.all;

entity widget is
  generic (W : positive := 4);
  port (clk : in std_logic; q : out std_logic_vector(W - 1 downto 0));
  attribute depth of widget : entity is 8;
  attribute pin of clk : signal is (num => W + 10, bank => 'B');
end entity;

architecture rtl of widget is
  signal r : std_logic_vector(W - 1 downto 0);
  attribute reset_value of r : signal is (W - 1 downto 0 => '1');
  attribute label_text of rtl : architecture is "widget/rtl";
  constant RST : std_logic_vector := r'reset_value;
begin
  q <= r;
  process (clk)
  begin
    if clk'event and clk = '1' then
      r <= RST;
    end if;
  end process;
  process
  begin
    report rtl'label_text & ": depth " & integer'image(widget'depth) & ", reset " & to_string(r'reset_value) &
      ", clk pin " & integer'image(clk'pin.num) & clk'pin.bank;
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.attrs.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal q4 : std_logic_vector(3 downto 0);
  signal q6 : std_logic_vector(5 downto 0);
  constant LIMIT : natural := 7;
  attribute depth of LIMIT : constant is LIMIT * 3;
  attribute label_text of u6 : label is "six";
begin
  u4 : entity work.widget port map (clk => clk, q => q4);
  u6 : entity work.widget generic map (W => 6) port map (clk => clk, q => q6);
  process
  begin
    clk <= '1';
    wait for 1 ns;
    report "q4 " & to_string(q4) & ", q6 " & to_string(q6) & ", limit depth " & integer'image(LIMIT'depth) &
      ", " & u6'label_text;
    wait;
  end process;
end architecture;
