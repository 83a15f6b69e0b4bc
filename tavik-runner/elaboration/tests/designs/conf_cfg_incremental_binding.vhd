entity gate is
  generic (delay : time := 1 ns; label_text : string := "gate");
  port (a, b : in bit; y : out bit);
end entity gate;

architecture and_arch of gate is
begin
  y <= a and b after delay;
  process
  begin
    report label_text & " and delay " & time'image(delay);
    wait;
  end process;
end architecture and_arch;

architecture or_arch of gate is
begin
  y <= a or b after delay;
  process
  begin
    report label_text & " or delay " & time'image(delay);
    wait;
  end process;
end architecture or_arch;

entity bench is
end entity bench;

architecture sim of bench is
  component gate is
    generic (delay : time := 1 ns; label_text : string := "gate");
    port (a, b : in bit; y : out bit);
  end component gate;
  for g1 : gate use entity work.gate(and_arch);
  for g2 : gate use entity work.gate(or_arch) generic map (delay => 3 ns);
  signal p, q, y1, y2 : bit;
begin
  g1 : gate port map (a => p, b => q, y => y1);
  g2 : gate port map (a => p, b => q, y => y2);
  process
  begin
    p <= '1';
    wait for 10 ns;
    q <= '1';
    wait for 2 ns;
    report "at 12 ns y1 " & bit'image(y1) & " y2 " & bit'image(y2) & " y1 last_event " & time'image(y1'last_event);
    wait;
  end process;
end architecture sim;

configuration cfg of bench is
  for sim
    for g1 : gate
      generic map (delay => 2 ns, label_text => "first");
    end for;
    for g2 : gate
      generic map (label_text => "second");
    end for;
  end for;
end configuration cfg;

entity tb is
end entity tb;

architecture top of tb is
begin
  u : configuration work.cfg;
end architecture top;
