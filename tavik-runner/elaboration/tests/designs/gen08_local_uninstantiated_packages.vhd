entity tb is end entity;
architecture a of tb is
  package range_gp is
    generic (lo, hi : integer; step : positive := 1);
    constant count : natural := (hi - lo) / step + 1;
    function nth (i : natural) return integer;
  end package;
  package body range_gp is
    function nth (i : natural) return integer is begin return lo + i * step; end function;
  end package body;
  package r1 is new range_gp generic map (lo => 1, hi => 10, step => 3);
  package r2 is new range_gp generic map (lo => r1.nth(2), hi => r1.nth(2) + r1.count);
begin
  b : block
    package r3 is new range_gp generic map (lo => -r2.count, hi => 0, step => 2);
  begin
    process begin
      report integer'image(r1.count) & " " & integer'image(r2.count) & " " & integer'image(r2.nth(4)) & " " &
        integer'image(r3.count) & " " & integer'image(r3.nth(r3.count - 1));
      assert r1.count = 4 and r2.count = 5 and r2.nth(4) = 11 and r3.count = 3 and r3.nth(2) = -1 severity failure;
      wait;
    end process;
  end block;
end architecture;
