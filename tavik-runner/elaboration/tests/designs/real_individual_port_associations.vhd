-- Port maps that associate parts of composite formals one by one, as netlists and wrappers do: fields
-- of a record port tied to separate signals, slices and elements of a vector port tied to different
-- actuals, an output record split into signals, and a conversion function on one field.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package link_pkg is
  type link_in_t is record
    valid : std_logic;
    data : std_logic_vector(7 downto 0);
    last : std_logic;
  end record;
  type link_out_t is record
    ready : std_logic;
    count : unsigned(3 downto 0);
  end record;
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.link_pkg.all;

entity sink is
  port (clk : in std_logic; i : in link_in_t; o : out link_out_t := (ready => '0', count => "0000");
        flags : in std_logic_vector(3 downto 0);
        mirror : out std_logic_vector(7 downto 0));
end entity;

architecture rtl of sink is
  signal count : unsigned(3 downto 0) := (others => '0');
begin
  o.ready <= flags(0);
  o.count <= count;
  mirror <= i.data xor (flags & flags);
  process (clk)
  begin
    if rising_edge(clk) and i.valid = '1' and flags(0) = '1' then
      if i.last = '1' then
        count <= (others => '0');
      else
        count <= count + 1;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.link_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk, valid, last, ready, enable : std_logic := '0';
  signal byte : std_logic_vector(7 downto 0) := x"00";
  signal level : natural range 0 to 15 := 0;
  signal mode : std_logic_vector(1 downto 0) := "10";
  signal hi_mirror : std_logic_vector(3 downto 0);
  signal lo_mirror : std_logic_vector(3 downto 0);
begin
  dut : entity work.sink
    port map (
      clk => clk,
      i.valid => valid,
      i.data(7 downto 4) => byte(3 downto 0),
      i.data(3 downto 0) => byte(7 downto 4),
      i.last => last,
      o.ready => ready,
      to_integer(o.count) => level,
      flags(0) => enable,
      flags(1) => '0',
      flags(3 downto 2) => mode,
      mirror(7 downto 4) => hi_mirror,
      mirror(3 downto 0) => lo_mirror);

  process
    procedure tick is
    begin
      clk <= '1';
      wait for 5 ns;
      clk <= '0';
      wait for 5 ns;
    end procedure;
  begin
    byte <= x"A5";
    enable <= '1';
    wait for 1 ns;
    report "ready " & std_logic'image(ready) & " mirror " & to_hstring(hi_mirror) & to_hstring(lo_mirror);
    valid <= '1';
    for i in 1 to 3 loop
      tick;
    end loop;
    report "level " & integer'image(level);
    last <= '1';
    tick;
    report "level after last " & integer'image(level);
    wait;
  end process;
end architecture;
