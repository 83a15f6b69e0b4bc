-- Subprograms that an entity declares and its architecture completes, called from the entity's own
-- statements (a concurrent assertion and a passive process) and from the architecture; the entity's
-- generics differ per instance.
entity leaf is
  generic (width : natural; delay : time);
  function scaled(x : natural) return natural;
  procedure note(s : string);
begin
  assert scaled(width) > width report "scaled width is not larger" severity error;
  watch : process
  begin
    wait for delay;
    note("entity process sees " & integer'image(scaled(width)));
    wait;
  end process;
end entity;

architecture doubling of leaf is
  function scaled(x : natural) return natural is
  begin
    return 2 * x;
  end function;
  procedure note(s : string) is
  begin
    report "doubling: " & s;
  end procedure;
begin
  process
  begin
    wait for 3 ns;
    note("architecture sees " & integer'image(scaled(width + 1)));
    wait;
  end process;
end architecture;

entity tb is
end entity;

architecture bench of tb is
begin
  u1 : entity work.leaf generic map (width => 4, delay => 1 ns);
  u2 : entity work.leaf generic map (width => 0, delay => 2 ns);
end architecture;
