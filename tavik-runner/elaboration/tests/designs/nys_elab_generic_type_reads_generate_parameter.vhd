-- Generic type actuals whose bounds read the parameter of the enclosing generate statement, directly or
-- through a constant of the generate's declarative part: each instance's ports and signals take that
-- iteration's bounds.
entity holder is
  generic (N : natural := 0; M : natural := 0; type T; function show(x : T) return string);
  port (v : in T);
end entity;

architecture a of holder is
  signal copy : T;
begin
  copy <= v;
  process
  begin
    wait for 1 ns;
    report "N " & integer'image(N) & ": " & show(copy);
    wait;
  end process;
end architecture;

entity tb is
end entity;

architecture a of tb is
  function img(x : bit_vector) return string is
  begin
    return to_string(x) & " (" & integer'image(x'left) & " downto " & integer'image(x'right) & ")";
  end function;
  type rows is array (0 to 3) of bit_vector(3 downto 0);
  signal s : rows := ("0001", "0010", "0101", "1001");
begin
  g : for i in 0 to 3 generate
    constant top : natural := i;
  begin
    u1 : entity work.holder
      generic map (N => 7, M => 8, T => bit_vector(i downto 0), show => img)
      port map (v => s(i)(i downto 0));
    u2 : entity work.holder
      generic map (N => 9, M => 8, T => bit_vector(top downto 0), show => img)
      port map (v => s(i)(top downto 0));
  end generate;
end architecture;
