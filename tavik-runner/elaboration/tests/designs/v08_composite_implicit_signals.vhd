-- 'DELAYED, 'STABLE, 'QUIET and 'TRANSACTION of a record and a vector signal, with fields selected from
-- 'DELAYED and the events and activity that a transaction without a change gives.
entity tb is end entity;
architecture sim of tb is
  type pair is record
    a : integer;
    b : bit_vector(1 downto 0);
  end record;
  signal p : pair := (0, "00");
  signal v : bit_vector(3 downto 0);
begin
  process
  begin
    p.a <= 1 after 1 ns;
    v <= "0011" after 2 ns;
    wait for 1 ns;
    report "delayed " & integer'image(p'delayed(1 ns).a) & " stable " & boolean'image(p'stable) & " quiet " & boolean'image(p'quiet(0 ns));
    wait for 1 ns;
    report "v delayed " & to_string(v'delayed(2 ns)) & " " & to_string(v'delayed) & " stable(1 ns) " & boolean'image(v'stable(1 ns)) & " p stable(1 ns) " & boolean'image(p'stable(1 ns));
    p.b <= "11";
    wait on p'transaction;
    report "transaction seen at " & time'image(now) & " event " & boolean'image(p'event) & " " & boolean'image(p.b'event) & " " & boolean'image(p.a'event);
    p.b <= "11";
    wait on p'transaction;
    report "transaction again event " & boolean'image(p'event) & " active " & boolean'image(p'active);
    wait for 3 ns;
    report "v delayed(2 ns) now " & to_string(v'delayed(2 ns)) & " v'last_event " & time'image(v'last_event);
    wait;
  end process;
end architecture;
