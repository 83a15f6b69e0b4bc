-- Generic type actuals whose bounds read a constant or the subtype of a signal of the enclosing instance,
-- whose own values read that instance's generics: each instance sees the enclosing instance's values.
entity holder is
  generic (type T; N : natural := 0; function image(x : T) return string);
  port (v : in T);
end entity;

architecture a of holder is
  signal copy : T;
begin
  copy <= v;
  process
  begin
    wait for 1 ns;
    report "N " & integer'image(N) & ": " & image(copy);
    wait;
  end process;
end architecture;

entity mid is
  generic (W : natural := 3; K : natural := 1);
end entity;

architecture a of mid is
  type arr is array (natural range <>) of bit_vector(W - 1 downto 0);
  signal s : arr(0 to K) := (others => (others => '1'));
  constant C : natural := W + 1;
  signal s2 : bit_vector(C downto 0) := (0 => '1', others => '0');
  function img(x : arr) return string is
  begin
    return integer'image(x'length) & " x " & integer'image(x(0)'length);
  end function;
  function img(x : bit_vector) return string is
  begin
    return to_string(x) & " (" & integer'image(x'left) & " downto " & integer'image(x'right) & ")";
  end function;
begin
  u1 : entity work.holder generic map (T => arr(0 to K), N => 7, image => img) port map (v => s);
  u2 : entity work.holder generic map (T => bit_vector(C downto 0), N => 8, image => img) port map (v => s2);
  u3 : entity work.holder generic map (T => s2'subtype, N => 9, image => img) port map (v => s2);
end architecture;

entity tb is
end entity;

architecture a of tb is
begin
  m1 : entity work.mid generic map (W => 5, K => 2);
  m2 : entity work.mid generic map (W => 2, K => 0);
end architecture;
