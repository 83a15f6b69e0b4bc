-- A round-robin arbiter whose index subtype comes from a generic passed through a wrapper
-- that takes an unconstrained request port.
entity rr_arb is
  generic (N : positive);
  port (clk : in bit; req : in bit_vector(0 to N - 1); gnt : out natural range 0 to N - 1; valid : out boolean);
end;
architecture rtl of rr_arb is
  subtype idx_t is natural range 0 to N - 1;
  signal last : idx_t := idx_t'high;
begin
  process (clk)
    variable k : idx_t;
    variable found : boolean;
  begin
    if clk'event and clk = '1' then
      found := false;
      k := last;
      for step in 1 to N loop
        if k = idx_t'high then k := idx_t'low; else k := k + 1; end if;
        if req(k) = '1' then found := true; exit; end if;
      end loop;
      valid <= found;
      if found then gnt <= k; last <= k; end if;
    end if;
  end process;
end;
entity sys is
  generic (NM : positive);
  port (clk : in bit; req : in bit_vector; gnt : out natural; valid : out boolean);
end;
architecture rtl of sys is
  signal g : natural range 0 to NM - 1;
begin
  assert req'length = NM report "req'length " & integer'image(req'length) severity failure;
  a : entity work.rr_arb generic map (N => NM) port map (clk, req, g, valid);
  gnt <= g;
end;
entity tb is end;
architecture sim of tb is
  signal clk : bit := '0';
  signal req3 : bit_vector(2 downto 0) := "000";
  signal req5 : bit_vector(1 to 5) := "00000";
  signal g3, g5 : natural;
  signal v3, v5 : boolean;
begin
  s3 : entity work.sys generic map (3) port map (clk, req3, g3, v3);
  s5 : entity work.sys generic map (5) port map (clk, req5, g5, v5);
  process begin
    req3 <= "101"; req5 <= "10011";
    for i in 1 to 6 loop
      clk <= '1'; wait for 1 ns; clk <= '0'; wait for 1 ns;
      report "g3 " & integer'image(g3) & " " & boolean'image(v3) & "  g5 " & integer'image(g5) & " " & boolean'image(v5);
    end loop;
    req3 <= "000"; req5 <= "00000";
    clk <= '1'; wait for 1 ns; clk <= '0'; wait for 1 ns;
    report "idle " & boolean'image(v3) & " " & boolean'image(v5) & " hold " & integer'image(g3) & " " & integer'image(g5);
    wait;
  end process;
end;
