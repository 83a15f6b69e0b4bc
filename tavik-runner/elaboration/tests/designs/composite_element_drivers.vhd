-- Unresolved composite signals whose elements, slices and fields are driven by different processes:
-- element by element, by a for generate of processes, by concurrent assignments and by index generics.
entity tb is
  generic (last : natural := 3);
end entity;

architecture sim of tb is
  type pair is record
    count : integer;
    flag : boolean;
  end record;
  type pairs is array (0 to 1) of pair;

  signal v : bit_vector(0 to 1);
  signal g : bit_vector(0 to 3) := (others => '1');
  signal w : bit_vector(7 downto 0);
  signal p : pair := (count => 0, flag => false);
  signal ps : pairs;
  signal words : integer_vector(1 to 3) := (others => -1);
begin
  first : process
  begin
    v(0) <= '1';
    w(7 downto 4) <= "1010";
    p.count <= 5;
    ps(0).count <= 7;
    wait for 1 ns;
    v(0) <= '0' after 1 ns;
    wait;
  end process;

  second : process
  begin
    v(1) <= '1';
    w(3 downto 2) <= "11";
    p.flag <= true;
    ps(0).flag <= true;
    ps(1) <= (count => -3, flag => true);
    wait;
  end process;

  w(1) <= '1';
  w(0) <= v(0);

  drivers : for i in 0 to last generate
    process
    begin
      wait for (i + 1) * 1 ns;
      g(i) <= '0';
      wait;
    end process;
  end generate;

  words(last - 2) <= 10;
  words(last - 1) <= 20;
  words(last) <= 30 after 1 ns;

  watch : process (g)
  begin
    report "g = " & to_string(g);
  end process;

  check : process
  begin
    wait for 0 ns;
    report "v = " & to_string(v) & " w = " & to_string(w) & " p = " & integer'image(p.count) & " "
      & boolean'image(p.flag);
    report "ps = " & integer'image(ps(0).count) & " " & boolean'image(ps(0).flag) & " "
      & integer'image(ps(1).count) & " " & boolean'image(ps(1).flag);
    report "words = " & integer'image(words(1)) & " " & integer'image(words(2)) & " "
      & integer'image(words(3));
    wait for 3 ns;
    report "v = " & to_string(v) & " w = " & to_string(w) & " words(3) = " & integer'image(words(3));
    wait;
  end process;
end architecture;
