-- An external name of a shared variable of a protected type in another instance: its methods read and
-- update the same object.
package cnt_pkg is
  type counter_t is protected
    procedure inc;
    impure function get return integer;
  end protected;
end package;
package body cnt_pkg is
  type counter_t is protected body
    variable n : integer := 0;
    procedure inc is begin n := n + 1; end procedure;
    impure function get return integer is begin return n; end function;
  end protected body;
end package body;

use work.cnt_pkg.all;
entity mon is
  port (x : in bit);
end entity;
architecture a of mon is
  shared variable hits : counter_t;
begin
  process (x) begin
    if x = '1' then hits.inc; end if;
  end process;
end architecture;

use work.cnt_pkg.all;
entity tb is end entity;
architecture sim of tb is
  signal x : bit := '0';
begin
  u : entity work.mon port map (x);
  process
    alias h is <<variable .tb.u.hits : counter_t>>;
  begin
    for i in 1 to 4 loop
      x <= '1'; wait for 1 ns; x <= '0'; wait for 1 ns;
    end loop;
    report "hits=" & integer'image(h.get);
    h.inc;
    report "hits=" & integer'image(h.get);
    wait;
  end process;
end architecture;
