-- Component declarations whose generic and port defaults differ from their entities': an instance
-- that leaves a generic or an input open passes the component's default on, an entity port that the
-- component lacks keeps the entity's default, and the actuals of outputs start from the entity's defaults.
entity cell is
  generic (K : integer := 1; NAME : string := "entity");
  port (a : in integer := 10; b : in integer := 20; y : out integer := -1; z : out integer);
end entity cell;

architecture rtl of cell is
begin
  y <= a * K + b after 1 ns;
  z <= a + b + K after 1 ns;
  process
  begin
    report NAME & " K=" & integer'image(K) & " a=" & integer'image(a) & " b=" & integer'image(b);
    wait;
  end process;
end architecture rtl;

entity tb is
end entity tb;

architecture sim of tb is
  component cell is
    generic (K : integer := 5; NAME : string := "component");
    port (a : in integer := 7; y : out integer := -2; z : out integer := -3);
  end component;
  signal y1, y2, y3, z1, z2, z3 : integer := 0;
  signal a3 : integer := 100;
begin
  u1 : cell port map (y => y1, z => z1);
  u2 : cell generic map (K => 2) port map (a => open, y => y2, z => z2);
  u3 : cell generic map (NAME => "third", K => open) port map (a => a3, y => y3, z => z3);

  process
  begin
    report "at 0: " & integer'image(y1) & " " & integer'image(z1) & " " & integer'image(y2) & " "
      & integer'image(z2) & " " & integer'image(y3) & " " & integer'image(z3);
    wait for 2 ns;
    report "at 2: " & integer'image(y1) & " " & integer'image(z1) & " " & integer'image(y2) & " "
      & integer'image(z2) & " " & integer'image(y3) & " " & integer'image(z3);
    wait;
  end process;
end architecture sim;
