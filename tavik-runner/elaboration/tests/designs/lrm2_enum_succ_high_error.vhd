entity tb is
end entity tb;

architecture sim of tb is
  type level is ('L', 'M', 'H', 'X');
  subtype down_level is level range 'H' downto 'L';
begin
  process
    variable v : level := 'X';
    variable r : level;
  begin
    report "before " & level'image(v);
    r := level'succ(v);
    report "not reached " & level'image(r);
    wait;
  end process;
end architecture sim;
