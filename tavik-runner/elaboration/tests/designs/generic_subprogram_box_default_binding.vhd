-- Generic subprograms of the bound entity whose `is <>` defaults a binding indication without a generic
-- map leaves open, no local generic having their names, take the subprograms visible where the binding
-- indication stands: the one whose profile fits, also under the generic type that each instance gives.
entity printer is
  generic (type t; init : t; function to_str(x : t) return string is <>);
end entity;
architecture a of printer is
begin
  process
  begin
    report "printer: " & to_str(init);
    wait;
  end process;
end architecture;

entity counter is
  generic (init : integer; function to_str(x : integer) return string is <>);
end entity;
architecture a of counter is
begin
  process
  begin
    report "counter: " & to_str(init);
    wait;
  end process;
end architecture;

entity tb is
end entity;
architecture a of tb is
  component printer is
    generic (type t; init : t);
  end component;
  component counter is
    generic (init : integer);
  end component;
  function to_str(x : integer) return string is
  begin
    return "int " & integer'image(x);
  end function;
  function to_str(x : boolean) return string is
  begin
    return "bool " & boolean'image(x);
  end function;
  for all : printer use entity work.printer;
  for c : counter use entity work.counter(a);
begin
  u1 : printer generic map (t => integer, init => 42);
  u2 : printer generic map (t => boolean, init => true);
  c : counter generic map (init => 7);
end architecture;
