package pk16 is
  type bit_vec is array (natural range <>) of bit;
  function wor(v : bit_vec) return bit;
  subtype wbit is wor bit;
  type irq_t is record
    line : wbit;
    cnt  : natural;
  end record;
  type sum_arr is array (natural range <>) of integer;
  function total(v : sum_arr) return integer;
  subtype tint is total integer;
  type acc_t is record
    s : tint;
    f : wbit;
  end record;
end package;
package body pk16 is
  function wor(v : bit_vec) return bit is begin
    for k in v'range loop if v(k) = '1' then return '1'; end if; end loop;
    return '0';
  end function;
  function total(v : sum_arr) return integer is variable r : integer := 0; begin
    for k in v'range loop r := r + v(k); end loop;
    return r;
  end function;
end package body;
use work.pk16.all;
entity tb is end entity;
architecture sim of tb is
  signal irq : irq_t;
  signal acc : acc_t := (0, '0');
begin
  g : for k in 1 to 3 generate
    irq.line <= '1' after k * 10 ns, '0' after k * 10 ns + 5 ns;
    acc <= (s => k, f => '0'), (s => k * 10, f => '1') after 4 ns;
  end generate;
  irq.cnt <= 0;
  process begin
    wait on irq.line, acc;
    report "t=" & time'image(now) & " line=" & bit'image(irq.line) & " s=" & integer'image(acc.s) & " f=" & bit'image(acc.f);
    if now > 40 ns then wait; end if;
  end process;
end architecture;
