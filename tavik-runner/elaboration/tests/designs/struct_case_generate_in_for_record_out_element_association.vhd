library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package tp is
  type st_t is record
    valid : std_logic;
    data  : unsigned(3 downto 0);
    cnt   : natural;
  end record;
  type st_arr is array (natural range <>) of st_t;
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.tp.all;
entity src is
  generic (id : natural);
  port (clk : in std_logic; o : out st_t; many : out st_arr(0 to 1));
end entity;
architecture a of src is
begin
  process (clk)
    variable n : natural := 0;
  begin
    if rising_edge(clk) then
      n := n + 1;
      o <= (valid => '1', data => to_unsigned((n * (id + 1)) mod 16, 4), cnt => n);
      many(0) <= (valid => '0', data => to_unsigned(id, 4), cnt => n * 2);
      many(1) <= (valid => '1', data => to_unsigned(n mod 16, 4), cnt => n * 3);
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.tp.all;
entity tb is
end entity;
architecture t of tb is
  signal clk : std_logic := '0';
  signal v : std_logic_vector(0 to 3);
  type u4_arr is array (0 to 3) of unsigned(3 downto 0);
  signal ds : u4_arr;
  signal c2 : natural;
  signal m1 : st_t;
  signal m0d : unsigned(3 downto 0);
  signal mv0 : std_logic;
  signal mc0 : integer;
  signal cnts : integer_vector(0 to 3);
  signal wire_or : std_logic := 'L';
begin
  g : for i in 0 to 3 generate
    gc : case i generate
      when 0 =>
        s : entity work.src generic map (id => i)
          port map (clk => clk, o.valid => v(i), o.data => ds(i), o.cnt => c2, many(0).data => m0d, many(0).valid => mv0, many(0).cnt => mc0, many(1) => m1);
      when 1 to 2 =>
        s : entity work.src generic map (id => i)
          port map (clk => clk, o.valid => v(i), o.data => ds(i), o.cnt => cnts(i), many => open);
      when others =>
        s : entity work.src generic map (id => i * 10)
          port map (clk => clk, o.valid => v(i), o.data => ds(i), o.cnt => cnts(i), many => open);
        wire_or <= 'H' when v(i) = '1' else 'Z';
    end generate;
  end generate;
  process
  begin
    for k in 1 to 3 loop
      clk <= '1'; wait for 5 ns; clk <= '0'; wait for 5 ns;
      report "k=" & integer'image(k) & " v=" & to_string(v) & " ds=" & to_hstring(ds(0)) & to_hstring(ds(1)) & to_hstring(ds(2)) & to_hstring(ds(3))
        & " c2=" & integer'image(c2) & " m0d=" & to_string(m0d) & " m1=" & std_logic'image(m1.valid) & to_string(m1.data) & integer'image(m1.cnt)
        & " mc0=" & integer'image(mc0) & " cnts=" & integer'image(cnts(1)) & integer'image(cnts(3)) & " wor=" & std_logic'image(wire_or);
    end loop;
    wait;
  end process;
end architecture;
