-- An `is <>` default that a binding indication without a generic map leaves open, where the only visible
-- subprogram of its name takes a signal parameter in place of the generic's constant, is an error.
entity logger is
  generic (type t; init : t; procedure show(x : t) is <>);
end entity;
architecture a of logger is
begin
  process
  begin
    show(init);
    wait;
  end process;
end architecture;

entity tb is
end entity;
architecture a of tb is
  component logger is
    generic (type t; init : t);
  end component;
  procedure show(signal x : integer) is
  begin
    report "signal show " & integer'image(x);
  end procedure;
  for all : logger use entity work.logger;
begin
  l : logger generic map (t => integer, init => 9);
end architecture;
