entity tb is end;
architecture a of tb is
  signal v : bit_vector(0 to 3) := "0000";
  type rec is record a, b : bit; end record;
  signal r : rec := ('0', '0');
begin
  process begin
    v(2) <= '1' after 1 ns;
    v(0) <= '1' after 3 ns;
    r.a <= '1' after 2 ns;
    r.b <= '1' after 4 ns;
    wait;
  end process;
  process
    variable idx : natural := 2;
  begin
    wait until v(idx) = '1';
    report "first wake at " & time'image(now);
    wait until v(idx) = '1';
    report "second wake at " & time'image(now);
    wait on r.b;
    report "r.b at " & time'image(now);
    wait;
  end process;
  process (r.a) begin
    report "r.a sensitivity at " & time'image(now);
  end process;
end;
