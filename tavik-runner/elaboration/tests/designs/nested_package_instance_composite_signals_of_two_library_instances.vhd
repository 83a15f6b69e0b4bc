-- Composite signals (an array and a record) of a package instance nested in two library-level instances of
-- its enclosing generic package: elements, slices, fields and whole values assigned, read and waited on.
package flag_gp is
  generic (INIT : integer);
  type pair_t is record
    lo, hi : integer;
  end record;
  signal vec : bit_vector(3 downto 0) := (others => '0');
  signal pair : pair_t := (INIT, -INIT);
end package;

package channel_gp is
  generic (ID : integer);
  package status is new work.flag_gp generic map (INIT => ID);
end package;

package ch_a is new work.channel_gp generic map (ID => 1);
package ch_b is new work.channel_gp generic map (ID => 5);

entity observer is
end entity;
architecture a of observer is
begin
  process (work.ch_b.status.vec, work.ch_b.status.pair)
  begin
    report "b vec " & to_string(work.ch_b.status.vec) & " pair " & integer'image(work.ch_b.status.pair.lo) & "," & integer'image(work.ch_b.status.pair.hi)
      & " a vec " & to_string(work.ch_a.status.vec) & " pair " & integer'image(work.ch_a.status.pair.lo);
  end process;
end architecture;

entity tb is
end entity;
architecture sim of tb is
begin
  obs : entity work.observer;
  process
  begin
    wait for 1 ns;
    work.ch_b.status.vec(2) <= '1';
    wait for 1 ns;
    work.ch_b.status.vec(1 downto 0) <= "11";
    work.ch_b.status.pair.hi <= 9;
    wait for 1 ns;
    work.ch_b.status.pair <= (3, 4);
    work.ch_a.status.vec <= "1000";
    wait on work.ch_b.status.vec for 5 ns;
    report "done " & to_string(work.ch_a.status.vec);
    wait;
  end process;
end architecture;
