entity conv_unit is
  port (a : in integer; y : out integer);
end entity conv_unit;

architecture rtl of conv_unit is
begin
  y <= a * 2;
end architecture rtl;

entity tb is
end entity tb;

architecture sim of tb is
  type level is range 0 to 1000;
  function to_int (l : level) return integer is
  begin
    return integer(l);
  end function to_int;
  function to_level (i : integer) return level is
  begin
    return level(i mod 1000);
  end function to_level;
  signal inp : level := 5;
  signal outp : level;
  signal r : real := 0.0;
  signal ri : integer;
begin
  u1 : entity work.conv_unit port map (a => to_int(inp), to_level(y) => outp);
  u2 : entity work.conv_unit port map (a => integer(r), y => ri);
  process
  begin
    wait for 1 ns;
    report "outp " & level'image(outp) & " ri " & integer'image(ri);
    inp <= 600;
    r <= 2.5;
    wait for 1 ns;
    report "outp " & level'image(outp) & " ri " & integer'image(ri);
    r <= 3.5;
    wait for 1 ns;
    report "ri " & integer'image(ri);
    wait;
  end process;
end architecture sim;
