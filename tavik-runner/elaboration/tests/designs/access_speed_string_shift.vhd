entity tb is
  generic (N : integer := 1000);
end entity;
architecture a of tb is
begin
  process
    variable s : string(1 to 64) := (others => 'a');
    variable c : character;
    variable sum : integer := 0;
  begin
    for i in 1 to N loop
      c := character'val(97 + i mod 26);
      s := s(2 to s'length) & c;
      sum := (sum + character'pos(s(1)) + character'pos(s(40))) mod 1000003;
    end loop;
    report "shift " & integer'image(sum) & " " & s(60 to 64);
    wait;
  end process;
end architecture;
