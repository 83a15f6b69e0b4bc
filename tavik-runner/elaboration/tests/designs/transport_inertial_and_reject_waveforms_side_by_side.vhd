-- Transport, inertial and reject-inertial delays of one source, and the preemption of pending transactions.
entity tb is end;
architecture a of tb is
  signal src : bit := '0';
  signal t_out, i_out, r_out, d_out : bit;
  signal n : integer := 0;
  signal ti, ii, ri : integer := 0;
begin
  t_out <= transport src after 10 ns;
  i_out <= src after 10 ns;
  r_out <= reject 3 ns inertial src after 10 ns;
  d_out <= inertial src;
  stim : process begin
    src <= '1'; wait for 2 ns;
    src <= '0'; wait for 5 ns;
    src <= '1'; wait for 4 ns;
    src <= '0'; wait for 12 ns;
    src <= '1'; wait for 11 ns;
    src <= '0';
    n <= 1, 2 after 5 ns, 3 after 10 ns;
    wait for 1 ns;
    n <= transport 9 after 6 ns;
    wait for 1 ns;
    ti <= transport 1 after 5 ns, 2 after 8 ns;
    ii <= 1 after 5 ns, 2 after 8 ns;
    ri <= reject 2 ns inertial 1 after 5 ns, 2 after 8 ns;
    wait for 3 ns;
    ti <= transport 5 after 4 ns;
    ii <= 5 after 4 ns;
    ri <= reject 2 ns inertial 5 after 4 ns;
    wait;
  end process;
  mt : process (t_out) begin report "T " & time'image(now) & " " & bit'image(t_out); end process;
  mi : process (i_out) begin report "I " & time'image(now) & " " & bit'image(i_out); end process;
  mr : process (r_out) begin report "R " & time'image(now) & " " & bit'image(r_out); end process;
  mn : process (n) begin report "N " & time'image(now) & " " & integer'image(n); end process;
  m3 : process (ti, ii, ri) begin
    report "3 " & time'image(now) & " ti=" & integer'image(ti) & " ii=" & integer'image(ii) & " ri=" & integer'image(ri);
  end process;
end;
