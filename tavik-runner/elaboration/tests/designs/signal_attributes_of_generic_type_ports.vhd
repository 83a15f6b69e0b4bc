-- Signal attributes of a port whose type is a generic type: the implicit signals 'STABLE, 'QUIET,
-- 'DELAYED and 'TRANSACTION and the attribute functions, in an instance with integer and one with an enumeration.
entity watch is
  generic (type T; NAME : string);
  port (i : in T; o : out T);
end entity;

architecture rtl of watch is
begin
  o <= i'delayed(2 ns);
  process (i, i'transaction)
  begin
    report NAME & ": event=" & boolean'image(i'event) & " active=" & boolean'image(i'active)
      & " stable=" & boolean'image(i'stable) & " quiet=" & boolean'image(i'quiet(1 ns))
      & " changed=" & boolean'image(i /= i'last_value) & " same_as_delayed=" & boolean'image(i = i'delayed);
  end process;
end architecture;

entity tb is
end entity;

architecture sim of tb is
  type mode_t is (idle, busy, done);
  signal a, ad : integer := 3;
  signal m, md : mode_t := idle;
begin
  u1 : entity work.watch generic map (T => integer, NAME => "int") port map (a, ad);
  u2 : entity work.watch generic map (mode_t, "mode") port map (i => m, o => md);
  process
  begin
    a <= 5; m <= busy;
    wait for 1 ns;
    a <= 5;
    wait for 2 ns;
    report "ad=" & integer'image(ad) & " md=" & mode_t'image(md);
    m <= done;
    wait for 3 ns;
    report "md=" & mode_t'image(md);
    wait;
  end process;
end architecture;
