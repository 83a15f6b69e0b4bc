-- Each element of a conversion from reals to an array of naturals is rounded and must belong to natural:
-- -0.4 rounds to 0, -0.6 to -1, which stops the run.
entity tb is
end entity tb;

architecture sim of tb is
  type nats_t is array (natural range <>) of natural;
  type reals_t is array (natural range <>) of real;
  signal r : reals_t(0 to 1) := (-0.4, 1.0);
begin
  process
    variable v : nats_t(0 to 1);
  begin
    v := nats_t(r);
    report "v " & integer'image(v(0)) & " " & integer'image(v(1));
    r(0) <= -0.6;
    wait for 1 ns;
    v := nats_t(r);
    report "not reached";
    wait;
  end process;
end architecture sim;
