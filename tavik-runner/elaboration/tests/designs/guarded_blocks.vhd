library ieee; use ieee.std_logic_1164.all;
entity tb is end;
architecture a of tb is
  signal clk : std_logic := '0';
  signal en : boolean := false;
  signal d, q, latch : integer := 0;
  signal sel : integer range 0 to 3 := 0;
  signal r, cq : std_logic_vector(3 downto 0) := "0000";
  signal sq : character := '-';
begin
  clk <= not clk after 5 ns when now < 100 ns;
  reg : block (clk'event and clk = '1')
  begin
    q <= guarded d;
    cq <= guarded "1111" when d > 2 else "0001" after 1 ns;
    inner : block
    begin
      with sel select sq <= guarded 'a' when 0, 'b' when 1, 'c' when others;
    end block;
  end block;
  lat : block (en)
  begin
    latch <= guarded d * 10;
    process (GUARD) begin
      report "latch guard is " & boolean'image(GUARD);
    end process;
  end block;
  process
  begin
    d <= 1; wait for 7 ns;
    report integer'image(q) & " " & to_string(cq) & " " & sq & " " & integer'image(latch);
    d <= 3; sel <= 1; wait for 2 ns;
    report integer'image(q) & " " & to_string(cq) & " " & sq & " " & integer'image(latch);
    wait for 8 ns;
    report integer'image(q) & " " & to_string(cq) & " " & sq & " " & integer'image(latch);
    en <= true; wait for 1 ns;
    report integer'image(latch);
    d <= 4; sel <= 2; wait for 1 ns;
    report integer'image(latch) & " " & integer'image(q);
    en <= false; wait for 1 ns;
    d <= 9; wait for 10 ns;
    report integer'image(latch) & " " & integer'image(q) & " " & to_string(cq) & " " & sq;
    wait;
  end process;
end;
