-- An object whose type a formal generic package declares, named from outside through the type of another
-- instance of the same package, not the one that the instance was given.
package modes is
  generic (constant n : positive);
  type state_t is (idle, busy, done);
  type regs_t is array (0 to n - 1) of natural;
end package;
entity unit is
  generic (package m is new work.modes generic map (<>));
end;
architecture rtl of unit is
  signal st : m.state_t := m.busy;
  constant regs : m.regs_t := (others => m.n);
begin
  st <= m.done after 2 ns;
end;
entity tb is end;
architecture sim of tb is
  package m2 is new work.modes generic map (n => 2);
  package m3 is new work.modes generic map (n => 3);
begin
  u2 : entity work.unit generic map (m => m2);
  u3 : entity work.unit generic map (m => m3);
  process
    alias st2 is << signal u2.st : m2.state_t >>;
    alias st3 is << signal u3.st : m2.state_t >>;
    alias regs3 is << constant u3.regs : m3.regs_t >>;
  begin
    wait for 1 ns;
    report "u2 " & m2.state_t'image(st2) & ", u3 " & m2.state_t'image(st3);
    report "u3 regs " & integer'image(regs3'length) & " of " & integer'image(regs3(2));
    wait for 2 ns;
    report "u2 " & m2.state_t'image(st2) & ", u3 " & m2.state_t'image(st3);
    wait;
  end process;
end;
