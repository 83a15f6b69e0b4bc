library ieee; use ieee.std_logic_1164.all;
entity mon is
  generic (W : positive);
  port (d : in std_logic_vector(W - 1 downto 0); u : in std_logic_vector);
end entity;
architecture a of mon is
  type rec is record b : std_logic_vector(W - 1 downto 0); c : bit; end record;
  signal r : rec := ((others => '0'), '0');
begin
  r.b <= d;
  process begin
    wait for 3 ns;
    report "d " & to_string(d) & " delayed " & to_string(d'delayed(2 ns)) & " part " &
           to_string(d(1 downto 0)'delayed(2 ns)) & " u " & to_string(u'delayed(2 ns)) & " rb " &
           to_string(r.b'delayed(2 ns)) & " stable " & boolean'image(d'stable(1 ns)) & " " &
           boolean'image(u(u'left)'stable(2 ns));
    wait;
  end process;
end architecture;
library ieee; use ieee.std_logic_1164.all;
entity tb is end entity;
architecture sim of tb is
  signal s : std_logic_vector(3 downto 0) := "0000";
begin
  m: entity work.mon generic map (W => 4) port map (d => s, u => s);
  s <= "1111" after 2 ns;
end architecture;
