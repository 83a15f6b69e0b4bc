library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tri is
  generic (sizes : integer_vector);
  port (total : out natural);
end entity;
architecture a of tri is
  signal parts : integer_vector(sizes'range) := (others => 0);
begin
  g : for i in sizes'range generate
    signal v : unsigned(sizes(i) - 1 downto 0) := (others => '1');
    alias top_bit : std_logic is v(v'left);
  begin
    parts(i) <= to_integer(v);
    process begin
      report "g" & integer'image(i) & " len=" & integer'image(v'length) & " top=" & std_logic'image(top_bit)
        & " " & v'instance_name & " " & top_bit'path_name;
      wait;
    end process;
  end generate;
  process (parts)
    variable s : natural;
  begin
    s := 0;
    for k in parts'range loop
      s := s + parts(k);
    end loop;
    total <= s;
  end process;
end architecture;

entity tb is
end entity;
architecture t of tb is
  signal t1, t2 : natural;
begin
  u1 : entity work.tri generic map (sizes => (1, 2, 3)) port map (t1);
  u2 : entity work.tri generic map (sizes => (5 => 4, 6 => 8)) port map (total => t2);
  process begin
    wait for 1 ns;
    report "t1=" & integer'image(t1) & " t2=" & integer'image(t2);
    wait;
  end process;
end architecture;
