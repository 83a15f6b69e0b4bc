-- External names with package paths: generated counters wait on a package signal through one and
-- loop to a package constant through another, and the bench drives the package signal through an
-- alias and reads each counter by an absolute and a relative path into the generate indexes.
package glob_pkg is
  signal ticks : natural := 0;
  constant LIMIT : natural := 3;
end package glob_pkg;

entity counter is
  generic (STEP : natural);
end entity counter;

architecture a of counter is
  signal total : natural := 0;
begin
  process
  begin
    for i in 1 to <<constant @work.glob_pkg.LIMIT : natural>> loop
      wait on <<signal @work.glob_pkg.ticks : natural>>;
      total <= total + STEP;
    end loop;
    wait;
  end process;
end architecture a;

entity tb is
end entity tb;

architecture sim of tb is
begin
  g : for i in 1 to 2 generate
    c : entity work.counter generic map (STEP => i * 5);
  end generate;
  process
    alias t is <<signal @work.glob_pkg.ticks : natural>>;
    alias c1 is <<signal .tb.g(1).c.total : natural>>;
    alias c2 is <<signal g(2).c.total : natural>>;
  begin
    for k in 1 to 4 loop
      t <= t + 1;
      wait for 1 ns;
      report "tick " & integer'image(t) & " c1 " & integer'image(c1) & " c2 " & integer'image(c2);
    end loop;
    wait;
  end process;
end architecture sim;
