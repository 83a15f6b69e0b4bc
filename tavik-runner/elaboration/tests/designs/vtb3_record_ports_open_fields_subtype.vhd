-- A register stage with ports of a record type whose fields are unconstrained: the instances fix the
-- widths through their actuals, the architecture declares its own signals with 'subtype of the port,
-- a process (all) computes a field-wise next value, and the bench checks two instances of different
-- widths against a model.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package pkt_pkg is
  type pkt_t is record
    header : std_ulogic_vector;
    payload : unsigned;
    valid : std_ulogic;
  end record;
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.pkt_pkg.all;

entity stage is
  port (clk : in std_ulogic; d : in pkt_t; q : out pkt_t; increments : out natural);
end entity;

architecture rtl of stage is
  signal nxt : d'subtype;
  signal held : q'subtype;
  signal count : natural := 0;
begin
  comb : process (all)
  begin
    nxt <= d;
    if d.valid = '1' then
      nxt.payload <= d.payload + 1;
      nxt.header <= d.header(d.header'high - 1 downto d.header'low) & d.header(d.header'high);
    end if;
  end process;

  reg : process (clk)
  begin
    if rising_edge(clk) then
      held <= nxt;
      if nxt.valid = '1' then
        count <= count + 1;
      end if;
    end if;
  end process;
  q <= held;
  increments <= count;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.pkt_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  subtype narrow_t is pkt_t(header(3 downto 0), payload(7 downto 0));
  subtype wide_t is pkt_t(header(11 downto 0), payload(15 downto 0));
  signal clk : std_ulogic := '0';
  signal dn, qn : narrow_t;
  signal dw, qw : wide_t;
  signal incn, incw : natural;
  signal running : boolean := true;
begin
  clk <= not clk after 5 ns when running;
  u_narrow : entity work.stage port map (clk => clk, d => dn, q => qn, increments => incn);
  u_wide : entity work.stage port map (clk => clk, d => dw, q => qw, increments => incw);

  process
    function flag(b : boolean) return std_ulogic is
    begin
      if b then
        return '1';
      end if;
      return '0';
    end function;
    variable errors : natural := 0;
    variable hdr : std_ulogic_vector(11 downto 0);
  begin
    for i in 0 to 9 loop
      hdr := std_ulogic_vector(to_unsigned(i * 291, 12));
      dn <= (header => hdr(3 downto 0), payload => to_unsigned(i * 40 mod 256, 8), valid => flag(i mod 3 /= 0));
      dw <= (header => hdr, payload => to_unsigned(i * 9000 mod 65536, 16), valid => flag(i mod 2 = 0));
      wait until rising_edge(clk);
      wait for 1 ns;
      if dn.valid = '1' then
        if qn.payload /= dn.payload + 1 or qn.header /= (dn.header(2 downto 0) & dn.header(3)) then
          errors := errors + 1;
        end if;
      elsif qn /= dn then
        errors := errors + 1;
      end if;
      if dw.valid = '1' and qw.payload /= dw.payload + 1 then
        errors := errors + 1;
      end if;
      if i = 9 then
        report "narrow q " & to_string(qn.header) & " " & to_hstring(qn.payload) & " " & to_string(qn.valid) &
          ", wide q " & to_hstring(qw.header) & " " & to_hstring(qw.payload) & " " & to_string(qw.valid);
      end if;
    end loop;
    report "errors " & integer'image(errors) & ", increments " & integer'image(incn) & "/" & integer'image(incw) &
      ", widths " & integer'image(qn.payload'length) & "/" & integer'image(qw.payload'length) & ", wrapped " &
      to_hstring(qn.payload);
    running <= false;
    wait;
  end process;
end architecture;
