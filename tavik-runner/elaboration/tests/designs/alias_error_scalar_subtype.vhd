entity tb is
  generic (top : integer := 7);
end entity;

architecture sim of tb is
begin
  process
    variable level : integer range 0 to 15 := 5;
    alias small : integer range 0 to top is level;
  begin
    report "small=" & integer'image(small);
    wait;
  end process;
end architecture;
