-- Guarded signals of kind bus and register driven from two guarded blocks, with disconnection delays.
entity tb is end;
architecture a of tb is
  type int_vec is array (natural range <>) of integer;
  function last_wins (v : int_vec) return integer is
  begin
    if v'length = 0 then return -1; end if;
    return v(v'high);
  end;
  subtype rint is last_wins integer;
  signal b_bus : rint bus := 7;
  signal b_reg : rint register := 7;
  signal en1, en2 : boolean := false;
  disconnect b_bus : rint after 2 ns;
  disconnect b_reg : rint after 3 ns;
begin
  blk1 : block (en1)
  begin
    b_bus <= guarded 10;
    b_reg <= guarded 10;
  end block;
  blk2 : block (en2)
  begin
    b_bus <= guarded 20;
    b_reg <= guarded 20;
  end block;
  stim : process begin
    wait for 5 ns; en1 <= true;
    wait for 5 ns; en2 <= true;
    wait for 5 ns; en1 <= false;
    wait for 5 ns; en2 <= false;
    wait for 10 ns; en2 <= true;
    wait;
  end process;
  mon_bus : process (b_bus) begin
    report time'image(now) & " bus=" & integer'image(b_bus);
  end process;
  mon_reg : process (b_reg) begin
    report time'image(now) & " reg=" & integer'image(b_reg);
  end process;
end;
