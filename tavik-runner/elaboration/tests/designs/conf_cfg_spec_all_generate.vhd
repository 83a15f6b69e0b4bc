entity stage is
  generic (id : natural := 0);
  port (i : in natural; o : out natural);
end entity stage;

architecture inc of stage is
begin
  o <= i + 1;
  assert false report "inc " & integer'image(id) & " " & inc'instance_name severity note;
end architecture inc;

architecture dbl of stage is
begin
  o <= i * 2;
  assert false report "dbl " & integer'image(id) & " " & dbl'instance_name severity note;
end architecture dbl;

entity tb is
end entity tb;

architecture sim of tb is
  component stage is
    generic (id : natural := 0);
    port (i : in natural; o : out natural);
  end component stage;
  type nat_vec is array (0 to 4) of natural;
  signal v : nat_vec := (others => 0);
begin
  gen : for n in 1 to 4 generate
    for all : stage use entity work.stage(inc);
  begin
    s : stage generic map (id => n) port map (i => v(n - 1), o => v(n));
  end generate gen;
  pair : block is
    for p1, p2 : stage use entity work.stage(dbl) generic map (id => 90 + id);
    signal a, b, c : natural := 0;
  begin
    p1 : stage generic map (id => 1) port map (i => v(4), o => a);
    p2 : stage generic map (id => 2) port map (i => a, o => b);
    p3 : stage generic map (id => 3) port map (i => b, o => c);
    process
    begin
      wait for 1 ns;
      report "v4 " & integer'image(v(4)) & " a " & integer'image(a) & " b " & integer'image(b) & " c "
        & integer'image(c);
      wait;
    end process;
  end block pair;
  v(0) <= 3;
end architecture sim;
