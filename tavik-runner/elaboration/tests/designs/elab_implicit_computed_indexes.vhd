-- Implicit signals of static names whose indexes elaboration computes: a generic, a constant set by a
-- function, a call of a function, a generate parameter, and a slice between two of them.
entity sub is
  generic (g : natural := 2);
end entity;
architecture a of sub is
  signal v : bit_vector(0 to 3) := "0000";
  function idx (n : natural) return natural is
  begin
    return n + 1;
  end function;
  constant c : natural := idx(g);
begin
  v <= "0010" after 1 ns, "0001" after 3 ns;
  process
  begin
    wait for 2 ns;
    report "g " & boolean'image(v(g)'stable) & " c " & boolean'image(v(c)'stable(2 ns)) & " f " & boolean'image(v(idx(1))'stable);
    wait for 2 ns;
    report "g " & boolean'image(v(g)'stable(2 ns)) & " c " & boolean'image(v(c)'stable(2 ns)) & " q " & boolean'image(v(g to c)'quiet(2 ns));
    wait;
  end process;
  gen : for i in 0 to 1 generate
    process
    begin
      wait for 4 ns;
      report "i " & integer'image(i) & " " & boolean'image(v(i + 2)'stable(2 ns)) & " d " & bit'image(v(i+2)'delayed(2 ns));
      wait;
    end process;
  end generate;
end architecture;

entity tb is end entity;
architecture a of tb is
begin
  u : entity work.sub generic map (g => 2);
end architecture;
