-- Ports and signals of a generic type given an integer subtype and an enumeration subtype declared in the
-- architecture and 'SUBTYPE of a signal.
entity reg is
  generic (type t; reset : t; function image(x : t) return string);
  port (d : in t; q : out t);
end entity;
architecture a of reg is
  signal held : t := reset;
begin
  held <= d;
  q <= held;
  process (held)
  begin
    report "reg: " & image(held);
  end process;
end architecture;

entity tb is
end entity;
architecture a of tb is
  subtype level is integer range 0 to 15;
  type mode is (idle, run, stop);
  subtype active is mode range run to stop;
  signal a, b : level := 3;
  signal m, n : active := run;
  function limg(x : level) return string is
  begin
    return integer'image(x);
  end function;
  function mimg(x : mode) return string is
  begin
    return mode'image(x);
  end function;
begin
  r1 : entity work.reg generic map (t => level, reset => 1, image => limg) port map (a, b);
  r2 : entity work.reg generic map (t => active, reset => stop, image => mimg) port map (m, n);
  r3 : entity work.reg generic map (t => a'subtype, reset => 2, image => limg) port map (b, open);
  process
  begin
    a <= 7;
    m <= stop;
    wait for 1 ns;
    report "b " & integer'image(b) & " n " & mode'image(n);
    wait;
  end process;
end architecture;
