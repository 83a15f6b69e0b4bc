-- Conversions of REAL to INTEGER round halves away from zero, in expressions and in the conversions of
-- a port map, where the out port's default is converted before the first cycle.
entity src is port (r : out real := 0.5; n : out natural := 0); end;
architecture x of src is begin
  process begin
    wait for 1 ns;
    r <= 2.5;
    n <= 9;
    wait for 1 ns;
    r <= -1.5;
    wait;
  end process;
end;
entity tb is end;
architecture a of tb is
  signal h : real := 0.5;
  signal ri : integer := -100;
  signal rr : real := 0.0;
begin
  u : entity work.src port map (integer(r) => ri, real(n) => rr);
  process
    variable x : real := 0.5;
  begin
    report integer'image(integer(x)) & " " & integer'image(integer(h)) & " " & integer'image(integer(2.5)) &
           " " & integer'image(integer(-0.5)) & " " & integer'image(integer(x + 2.0)) & " " &
           integer'image(integer(-x - 2.0)) & " " & integer'image(integer(0.49999)) & " ri=" & integer'image(ri);
    wait;
  end process;
  mon : process(ri, rr) begin
    report "ri=" & integer'image(ri) & " rr=" & real'image(rr);
  end process;
end;
