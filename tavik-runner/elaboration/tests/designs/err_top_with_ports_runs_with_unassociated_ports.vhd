-- A top entity with ports: they stay unassociated, an in port keeps its default (the leftmost value of its
-- type when it has none) and an out port is driven as in any instance.
entity tb is
  port (i : in integer; b : in bit := '1'; o : out bit);
end entity tb;

architecture sim of tb is
begin
  o <= '1';
  process
  begin
    report "i=" & integer'image(i) & " b=" & bit'image(b);
    wait for 1 ns;
    report "o=" & bit'image(o);
    wait;
  end process;
end architecture sim;
