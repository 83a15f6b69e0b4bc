library libc, liba, libb;
context liba.base_ctx;
use libb.mid_pkg.all;
library libb;
entity tb is
end entity;
architecture sim of tb is
  package tp is new libc.top_pkg generic map (SEED => 10);
  shared variable ctr : tp.counter_t;
  shared variable buf : libb.mid_pkg.buffer_t;
  alias cs is checksum [word_list return word_t];
  signal w : word_t := x"3C";
  alias w_hi : std_logic_vector(3 downto 0) is w(7 downto 4);
  alias w_lo : std_ulogic_vector(0 to 3) is w(3 downto 0);
begin
  process
    variable l : word_list(0 to 2) := (x"01", x"02", x"F0");
    alias l1 is l(1);
    constant cb : bit_vector(7 downto 0) := "10100101";
    alias wb : bit_vector(1 to 8) is cb;
  begin
    for i in 1 to 5 loop
      buf.add(std_logic_vector(to_unsigned(i * 17, WIDTH)));
    end loop;
    report "size " & integer'image(buf.size) & " sum " & to_hstring(cs(buf.contents));
    report "par " & std_logic'image(par(l(2))) & " " & std_logic'image(liba.base_pkg.parity(x"07"));
    l1 := x"AA";
    report "l " & to_hstring(l(1)) & " cs " & to_hstring(cs(l)) & " hi " & to_string(w_hi) & " lo " & to_string(w_lo)
      & " lo(0) " & std_logic'image(w_lo(0)) & " wb " & to_string(wb) & " wb'left " & integer'image(wb'left);
    report "seeded " & integer'image(tp.seeded(5)) & " c " & integer'image(ctr.next_value) & integer'image(ctr.next_value);
    wait;
  end process;
end architecture;
