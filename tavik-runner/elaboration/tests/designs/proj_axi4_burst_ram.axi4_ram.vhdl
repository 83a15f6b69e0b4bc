library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.axi4_pkg.all;

-- An AXI4 RAM of 2**ADDR_BITS bytes taking one burst at a time, writes before reads when both wait.
-- Each beat waits for a ready that a pseudo-random sequence holds low about one cycle in STALL.
-- Addresses past the end answer SLVERR and touch nothing.
entity axi4_ram is
  generic (
    ADDR_BITS : positive := 12;
    STALL     : natural  := 4;
    SEED      : positive := 1
  );
  port (
    clk     : in  std_logic;
    rst     : in  std_logic;
    aw      : in  axi_addr_ch_t;
    awready : out std_logic;
    w       : in  axi_w_ch_t;
    wready  : out std_logic;
    b       : out axi_b_ch_t;
    bready  : in  std_logic;
    ar      : in  axi_addr_ch_t;
    arready : out std_logic;
    r       : out axi_r_ch_t;
    rready  : in  std_logic
  );
end entity;

architecture behav of axi4_ram is
  type state_t is (IDLE, WRITE_DATA, WRITE_RESP, READ_DATA);
  signal state : state_t := IDLE;
begin
  process (clk)
    type mem_t is array (0 to 2 ** ADDR_BITS - 1) of std_logic_vector(7 downto 0);
    variable mem    : mem_t := (others => x"00");
    variable cmd    : axi_addr_ch_t;
    variable beat   : natural;
    variable err    : boolean;
    variable lfsr   : unsigned(15 downto 0) := to_unsigned(SEED, 16);
    variable stall_now : boolean;
    variable a, base : natural;
    variable word   : data_t;

    procedure step_lfsr is
    begin
      lfsr := lfsr(14 downto 0) & (lfsr(15) xor lfsr(13) xor lfsr(12) xor lfsr(10));
      stall_now := STALL > 0 and to_integer(lfsr(7 downto 0)) mod STALL = 0;
    end procedure;

    impure function in_range(addr : addr_t) return boolean is
    begin
      return to_integer(addr) < 2 ** ADDR_BITS;
    end function;
  begin
    if rising_edge(clk) then
      awready <= '0';
      arready <= '0';
      wready  <= '0';
      step_lfsr;
      if rst = '1' then
        state   <= IDLE;
        b.valid <= '0';
        r.valid <= '0';
      else
        case state is
          when IDLE =>
            if aw.valid = '1' and not stall_now then
              cmd  := aw;
              beat := 0;
              err  := false;
              awready <= '1';
              state   <= WRITE_DATA;
            elsif ar.valid = '1' and not stall_now then
              cmd  := ar;
              beat := 0;
              arready <= '1';
              state   <= READ_DATA;
            end if;
          when WRITE_DATA =>
            -- wready is high for one cycle; the beat is taken at the next edge with valid high.
            if wready = '1' and w.valid = '1' then
              a := to_integer(beat_addr(cmd.addr, to_integer(cmd.size), to_integer(cmd.len) + 1, cmd.burst, beat));
              base := a - a mod DATA_BYTES;
              if not in_range(to_unsigned(a, 16)) then
                err := true;
              else
                for i in 0 to DATA_BYTES - 1 loop
                  if w.strb(i) = '1' then
                    mem(base + i) := w.data(8 * i + 7 downto 8 * i);
                  end if;
                end loop;
              end if;
              if w.last = '1' then
                assert beat = to_integer(cmd.len)
                  report "axi4_ram: wlast at beat " & integer'image(beat) severity error;
                b.valid <= '1';
                b.resp  <= RESP_SLVERR when err else RESP_OKAY;
                state   <= WRITE_RESP;
              else
                beat := beat + 1;
              end if;
            elsif not stall_now then
              wready <= '1';
            end if;
          when WRITE_RESP =>
            if bready = '1' then
              b.valid <= '0';
              state   <= IDLE;
            end if;
          when READ_DATA =>
            if r.valid = '1' and rready = '1' then
              r.valid <= '0';
              if r.last = '1' then
                state <= IDLE;
              else
                beat := beat + 1;
              end if;
            elsif r.valid = '0' and not stall_now then
              a := to_integer(beat_addr(cmd.addr, to_integer(cmd.size), to_integer(cmd.len) + 1, cmd.burst, beat));
              base := a - a mod DATA_BYTES;
              word := (others => '0');
              if in_range(to_unsigned(a, 16)) then
                for i in 0 to DATA_BYTES - 1 loop
                  word(8 * i + 7 downto 8 * i) := mem(base + i);
                end loop;
                r.resp <= RESP_OKAY;
              else
                r.resp <= RESP_SLVERR;
              end if;
              r.data  <= word;
              r.last  <= '1' when beat = to_integer(cmd.len) else '0';
              r.valid <= '1';
            end if;
        end case;
      end if;
    end if;
  end process;
end architecture;
