entity tb is end;
architecture a of tb is
  function wired_or(v : bit_vector) return bit is
  begin
    for i in v'range loop if v(i) = '1' then return '1'; end if; end loop;
    return '0';
  end;
  subtype wbit is wired_or bit;
  function res_int(v : integer_vector) return integer is
    variable s : integer := 0;
  begin
    for i in v'range loop s := s + v(i); end loop;
    if v'length = 0 then return -1; end if;
    return s;
  end;
  subtype rint is res_int integer;
  signal en1, en2 : boolean := false;
  signal b : wbit bus := '0';
  signal r : wbit register := '0';
  signal ib : rint bus := 7;
  signal ir : rint register := 7;
  disconnect b : wbit after 2 ns;
  disconnect others : rint after 1 ns;
begin
  blk1 : block (en1) begin
    b <= guarded '1' after 1 ns;
    r <= guarded '1';
    ib <= guarded 10;
    ir <= guarded 10;
  end block;
  blk2 : block (en2) begin
    ib <= guarded 5;
    ir <= guarded 5;
  end block;
  stim : process begin
    wait for 10 ns; en1 <= true;
    wait for 10 ns; en2 <= true;
    wait for 10 ns; en1 <= false;
    wait for 10 ns; en2 <= false;
    wait for 10 ns; wait;
  end process;
  mon : process (b, r, ib, ir)
  begin
    report "b=" & bit'image(b) & " r=" & bit'image(r) & " ib=" & integer'image(ib) & " ir=" & integer'image(ir);
  end process;
end;
