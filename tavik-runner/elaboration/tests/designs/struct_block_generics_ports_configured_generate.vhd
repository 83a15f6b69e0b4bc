entity gate is
  generic (name : string := "g");
  port (a, b : in bit; y : out bit);
end entity;
architecture and_a of gate is
begin
  y <= a and b;
  process begin report name & " and " & gate'path_name; wait; end process;
end architecture;
architecture or_a of gate is
begin
  y <= a or b;
  process begin report name & " or " & gate'path_name; wait; end process;
end architecture;

entity tb_top is
  generic (n : positive := 3);
end entity;
architecture s of tb_top is
  component gate is
    generic (name : string := "g");
    port (a, b : in bit; y : out bit);
  end component;
  signal x : bit_vector(0 to n) := (others => '1');
  signal ys : bit_vector(0 to n - 1);
begin
  b1 : block
    generic (m : positive);
    generic map (m => n);
    port (xi : in bit_vector(0 to m); yo : out bit_vector(0 to m - 1));
    port map (xi => x, yo => ys);
  begin
    g : for i in 0 to m - 1 generate
      u : gate port map (xi(i), xi(i + 1), yo(i));
    end generate;
    inner : block
    begin
      v : gate generic map (name => "v") port map (a => xi(0), b => '0', y => open);
    end block;
  end block;
  process begin
    wait for 1 ns;
    report "ys=" & to_string(ys);
    x(1) <= '0';
    wait for 1 ns;
    report "ys=" & to_string(ys);
    wait;
  end process;
end architecture;

configuration tb of tb_top is
  for s
    for b1
      for g(0)
        for u : gate use entity work.gate(or_a) generic map (name => "first"); end for;
      end for;
      for g(1 to 2)
        for all : gate use entity work.gate(and_a); end for;
      end for;
      for inner
        for v : gate use entity work.gate(or_a); end for;
      end for;
    end for;
  end for;
end configuration;
