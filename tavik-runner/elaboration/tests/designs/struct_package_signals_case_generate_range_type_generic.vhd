library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package sigs is
  signal pbus : std_logic := 'Z';
  signal hits : std_logic_vector(0 to 3);
  procedure pull(signal s : out std_logic; v : std_logic);
end package;
package body sigs is
  procedure pull(signal s : out std_logic; v : std_logic) is
  begin
    s <= v;
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
entity gent is
  generic (type elem_t; n : positive; function "+"(a, b : elem_t) return elem_t is <>; zero : elem_t);
  port (xs : in elem_t; s : out elem_t);
end entity;
architecture a of gent is
begin
  process (xs)
    variable acc : elem_t;
  begin
    acc := zero;
    for k in 1 to n loop
      acc := acc + xs;
    end loop;
    s <= acc;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.sigs.all;
entity tb is
end entity;
architecture t of tb is
  type mode_t is (m_a, m_b, m_c, m_d);
  constant m : mode_t := m_c;
  subtype byte_idx is integer range 3 downto 0;
  signal ri, ro : real := 0.0;
  signal ii, io : integer := 0;
  signal uu, uo : unsigned(3 downto 0) := "0000";
  signal lvl : integer range 0 to 9 := 0;
begin
  gc : case m generate
    when m_a | m_b => 
      process begin report "ab"; wait; end process;
    when cd: m_c to m_d =>
      constant c : string := "c-or-d " & mode_t'image(m);
    begin
      process begin report c & " " & c'path_name; wait; end process;
    end cd;
  end generate gc;

  gi : for k in byte_idx generate
    gd : if k = 0 generate
      pull(pbus, 'H');
    elsif k = 2 generate
      pull(pbus, '0');
    end generate;
    hits(k) <= '1' when k mod 2 = 0 else 'L';
  end generate;

  gr : entity work.gent generic map (elem_t => real, n => 3, zero => 0.0) port map (xs => ri, s => ro);
  gn : entity work.gent generic map (elem_t => integer, n => 4, zero => 0) port map (ii, io);
  gu : entity work.gent generic map (elem_t => unsigned(3 downto 0), n => 2, "+" => "+", zero => "0000") port map (uu, uo);

  passive_chk : process (lvl) begin
    assert lvl < 9 report "lvl saturated" severity note;
  end process;

  process begin
    wait for 1 ns;
    report "pbus=" & std_logic'image(pbus) & " hits=" & to_string(hits);
    ri <= 1.5; ii <= 7; uu <= "0101"; lvl <= 9;
    wait for 1 ns;
    report "ro=" & real'image(ro) & " io=" & integer'image(io) & " uo=" & to_string(uo);
    wait;
  end process;
end architecture;
