library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package cell_types is
  type rec_t is record
    count : natural;
    tag : std_logic_vector(3 downto 0);
  end record;
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.cell_types.all;
entity cell is
  generic (ID : natural);
  port (clk : in std_logic; q : out natural);
end entity;
architecture rtl of cell is
  signal st : rec_t := (0, std_logic_vector(to_unsigned(ID, 4)));
  constant SCALE : natural := ID * 3;
begin
  process (clk)
  begin
    if rising_edge(clk) then
      st.count <= st.count + ID + 1;
    end if;
  end process;
  q <= st.count;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.cell_types.all;
entity tb is end entity;
architecture sim of tb is
  signal clk : std_logic := '0';
  type nat_vec is array (0 to 2) of natural;
  signal qs : nat_vec;
  signal mirror : natural;
begin
  clk <= not clk after 5 ns when now < 100 ns;
  g : for i in 0 to 2 generate
    u : entity work.cell generic map (ID => i) port map (clk, qs(i));
  end generate;
  mirror <= <<signal .tb.g(1).u.st : rec_t>>.count * 10;
  process
    alias c0 is <<signal .tb.g(0).u.st : rec_t>>;
    alias c2 is <<signal .tb.g(2).u.st : rec_t>>;
    alias t1 is <<signal .tb.g(1).u.st : rec_t>>.tag;
    constant s2 : natural := <<constant .tb.g(2).u.SCALE : natural>>;
  begin
    wait for 22 ns;
    report "c0 " & integer'image(c0.count) & " " & to_string(c0.tag) & " c2 " & integer'image(c2.count) &
           " t1 " & to_string(t1) & " scale2 " & integer'image(s2) & " mirror " & integer'image(mirror);
    c2.count <= force 1000;
    t1 <= force "1111";
    wait for 20 ns;
    report "forced c2 " & integer'image(c2.count) & " q2 " & integer'image(qs(2)) & " t1 " & to_string(t1);
    c2.count <= release;
    t1 <= release;
    wait for 20 ns;
    report "released c2 " & integer'image(c2.count) & " q " & integer'image(qs(0)) & "," & integer'image(qs(1)) & "," &
           integer'image(qs(2)) & " t1 " & to_string(t1) & " mirror " & integer'image(mirror);
    wait;
  end process;
end architecture;
