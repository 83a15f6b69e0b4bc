-- GUARD starts with the value of its guard expression, before any process runs, and follows it.
entity tb is end entity;
architecture rtl of tb is
  signal en : bit := '1';
  signal q : integer := 0;
  signal d : integer := 5;
begin
  en <= '0' after 3 ns, '1' after 6 ns;
  d <= 7 after 4 ns, 9 after 7 ns;
  b : block (en = '1')
  begin
    q <= guarded d;
    process begin
      report "guard=" & boolean'image(guard) & " q=" & integer'image(q);
      wait on guard, q;
    end process;
  end block;
end architecture;
